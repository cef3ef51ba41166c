#pragma once

#include <windows.h>

#include <cstdint>

namespace qelutils {

/// True on the Windows NT family.
bool IsWindowsNT();

/// WaitForMultipleObjects on those of the handles that are not null. An index in the result counts only
/// those.
std::uint32_t WaitForObjects(std::uint32_t count, const HANDLE* handles, bool waitAll,
                             std::uint32_t milliseconds);

/// Dispatches the calling thread's waiting messages for a window and a range of messages, by default all of
/// them. True when there was at least one.
bool ProcessMessages(HWND window = nullptr, std::uint32_t filterMin = 0, std::uint32_t filterMax = 0);

}  // namespace qelutils
