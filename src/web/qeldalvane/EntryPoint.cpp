// What the loader calls. It wraps the run time's entry point, which builds the process-wide objects, calls
// DllMain, and destroys them again.

#include <windows.h>

#include "web/qeldalvane/RuntimeThreading.h"

extern "C" BOOL WINAPI DllMainCRTStartup(HINSTANCE module, DWORD reason, void* reserved);

namespace __gnu_cxx {
/// Frees the C++ run time's reserve for exceptions, which it otherwise leaves to the end of the process.
void __freeres();
}  // namespace __gnu_cxx

extern "C" BOOL WINAPI EntryPoint(HINSTANCE module, DWORD reason, void* reserved) {
    // When the process ends, the system has stopped its other threads wherever they were: a handler may be
    // half changed and a lock held for ever. Nothing needs saving, and the system takes everything back.
    const bool processEnds = reason == DLL_PROCESS_DETACH && reserved;
    if (processEnds) {
        return TRUE;
    }
    if (reason == DLL_PROCESS_ATTACH && !runtime_threading::Start()) {
        return FALSE;
    }
    const BOOL result = DllMainCRTStartup(module, reason, reserved);
    if (reason == DLL_THREAD_DETACH) {
        runtime_threading::EndThread();
    } else if (reason == DLL_PROCESS_DETACH) {
        __gnu_cxx::__freeres();
        runtime_threading::Stop();
    }
    return result;
}
