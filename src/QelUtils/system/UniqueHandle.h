#pragma once

#include <windows.h>

#include <utility>

namespace qelutils {

/// Owns a Win32 handle that `Close` releases. Both values by which Windows reports a failure, null and
/// INVALID_HANDLE_VALUE, make an empty owner, so a call's result can be wrapped first and tested afterwards.
template <auto Close>
class BasicHandle {
public:
    BasicHandle() = default;
    explicit BasicHandle(HANDLE handle) : handle(handle ? handle : INVALID_HANDLE_VALUE) {}
    BasicHandle(BasicHandle&& other) noexcept : handle(other.Release()) {}
    BasicHandle& operator=(BasicHandle&& other) noexcept {
        BasicHandle taken(std::move(other));
        std::swap(handle, taken.handle);
        return *this;
    }
    /// Keeps the thread's last error, which may still have to be reported.
    ~BasicHandle() {
        if (*this) {
            const DWORD lastError = GetLastError();
            Close(handle);
            SetLastError(lastError);
        }
    }

    explicit operator bool() const { return handle != INVALID_HANDLE_VALUE; }
    /// INVALID_HANDLE_VALUE when empty.
    HANDLE Get() const { return handle; }
    /// Hands the handle over without closing it.
    HANDLE Release() { return std::exchange(handle, INVALID_HANDLE_VALUE); }

private:
    HANDLE handle = INVALID_HANDLE_VALUE;
};

// The address of an imported function is no constant, so it cannot be a template argument itself.
inline void CloseKernelHandle(HANDLE handle) {
    CloseHandle(handle);
}
inline void CloseFindHandle(HANDLE handle) {
    FindClose(handle);
}

/// A file, an event, a thread or another kernel object.
using UniqueHandle = BasicHandle<CloseKernelHandle>;
/// A search begun with FindFirstFile.
using UniqueFindHandle = BasicHandle<CloseFindHandle>;

}  // namespace qelutils
