#pragma once

/// The locks and the per-thread state that the C++ run time needs, in place of MinGW's thread library.
///
/// That library was not made to live in a DLL of its own. It allocates the first time that a lock is taken or
/// a thread raises an exception, so that raising std::bad_alloc can crash. And it never gives its
/// thread-local storage index back, of which a process has about a thousand, so that loading the DLL stops
/// working.
///
/// Only what the run time itself asks for is here. Code that needs more, such as std::thread or thread_local,
/// draws the thread library back in and fails to link; use Win32 for it.
namespace runtime_threading {

/// Comes before any other code of the DLL. False when the system lacks the resources.
bool Start();

/// Releases the state of the calling thread, which is ending.
void EndThread();

/// Comes after all other code of the DLL, also when Start has failed, and releases everything.
void Stop();

}  // namespace runtime_threading
