#include "web/qeldalvane/RuntimeThreading.h"

#include <cxxabi.h>
#include <pthread.h>
#include <windows.h>

#include <cstdlib>

/// The exceptions that a thread has in hand, as the Itanium C++ ABI lays them out.
struct __cxxabiv1::__cxa_eh_globals {
    void* caughtExceptions;
    unsigned uncaughtExceptions;
};

namespace {

/// One lock stands for all of the run time's, which it holds rarely and briefly.
CRITICAL_SECTION g_Lock;
CONDITION_VARIABLE g_Condition = CONDITION_VARIABLE_INIT;

/// The threads' states have a heap of their own. It has room when the process has run out, and destroying it
/// releases the states of the threads that outlive the DLL.
HANDLE g_StateHeap = nullptr;
constexpr SIZE_T kStateHeapSize = 16 * 1024;
DWORD g_StateIndex = TLS_OUT_OF_INDEXES;

}  // namespace

bool runtime_threading::Start() {
    InitializeCriticalSection(&g_Lock);
    g_StateHeap = HeapCreate(0, kStateHeapSize, 0);
    g_StateIndex = TlsAlloc();
    return g_StateHeap && g_StateIndex != TLS_OUT_OF_INDEXES;
}

void runtime_threading::EndThread() {
    if (void* state = TlsGetValue(g_StateIndex)) {
        TlsSetValue(g_StateIndex, nullptr);
        HeapFree(g_StateHeap, 0, state);
    }
}

void runtime_threading::Stop() {
    if (g_StateIndex != TLS_OUT_OF_INDEXES) {
        TlsFree(g_StateIndex);
    }
    if (g_StateHeap) {
        HeapDestroy(g_StateHeap);
    }
    DeleteCriticalSection(&g_Lock);
}

abi::__cxa_eh_globals* abi::__cxa_get_globals() noexcept {
    void* state = TlsGetValue(g_StateIndex);
    if (!state) {
        state = HeapAlloc(g_StateHeap, HEAP_ZERO_MEMORY, sizeof(__cxa_eh_globals));
        if (!state || !TlsSetValue(g_StateIndex, state)) {
            std::abort();  // Without it no exception can be raised, not even to report this.
        }
    }
    return static_cast<__cxa_eh_globals*>(state);
}

abi::__cxa_eh_globals* abi::__cxa_get_globals_fast() noexcept {
    return __cxa_get_globals();
}

int pthread_mutex_init(pthread_mutex_t*, const pthread_mutexattr_t*) {
    return 0;
}

int pthread_mutex_destroy(pthread_mutex_t*) {
    return 0;
}

int pthread_mutex_lock(pthread_mutex_t*) {
    EnterCriticalSection(&g_Lock);
    return 0;
}

int pthread_mutex_unlock(pthread_mutex_t*) {
    LeaveCriticalSection(&g_Lock);
    return 0;
}

int pthread_cond_wait(pthread_cond_t*, pthread_mutex_t*) {
    SleepConditionVariableCS(&g_Condition, &g_Lock, INFINITE);
    return 0;
}

int pthread_cond_broadcast(pthread_cond_t*) {
    WakeAllConditionVariable(&g_Condition);
    return 0;
}

/// The run time's initialisers raise nothing.
int pthread_once(pthread_once_t* done, void (*initialise)()) {
    EnterCriticalSection(&g_Lock);
    if (!*done) {
        initialise();
        *done = 1;
    }
    LeaveCriticalSection(&g_Lock);
    return 0;
}
