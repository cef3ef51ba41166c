/*
 * Thin wrappers over three Win32 services: the system version word, a wait on several handles, and
 * the calling thread's message queue.
 */
#include "QelUtils/system/WindowsRoutines.h"

#include <vector>

namespace qelutils {

bool IsWindowsNT() {
    constexpr DWORD kWindows9x = 0x80000000;
    return (GetVersion() & kWindows9x) == 0;
}

std::uint32_t WaitForObjects(std::uint32_t count, const HANDLE* handles, bool waitAll,
                             std::uint32_t milliseconds) {
    // Windows accepts no null handle in the array, so {A, null, B} is waited on as {A, B}, and B
    // then has index 1, not 2.
    std::vector<HANDLE> present(handles, handles + count);
    std::erase(present, nullptr);
    return WaitForMultipleObjects(present.size(), present.data(), waitAll, milliseconds);
}

bool ProcessMessages(HWND window, std::uint32_t filterMin, std::uint32_t filterMax) {
    bool any = false;
    MSG message;
    while (PeekMessageA(&message, window, filterMin, filterMax, PM_REMOVE)) {
        any = true;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return any;
}

}  // namespace qelutils
