#pragma once

#include <windows.h>

namespace qelutils {

/// A Win32 critical section: a lock that its owner may take again. It works with std::lock_guard.
struct critical_base_data {
    critical_base_data() { InitializeCriticalSection(&section); }
    critical_base_data(const critical_base_data&) = delete;
    critical_base_data& operator=(const critical_base_data&) = delete;
    virtual ~critical_base_data() { DeleteCriticalSection(&section); }

    void Enter() { EnterCriticalSection(&section); }
    void Leave() { LeaveCriticalSection(&section); }

    void lock() { Enter(); }
    void unlock() { Leave(); }

private:
    CRITICAL_SECTION section;
};

}  // namespace qelutils
