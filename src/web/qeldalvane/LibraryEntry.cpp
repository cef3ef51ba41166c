/*
 * Publishes the shared array registry when the module loads, and at unloading destroys its arrays
 * before withdrawing the pointer.
 */
#include <windows.h>

#include "QelUtils/system/SharedArrayRegistry.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE /*module*/, DWORD reason, void* /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) {
        g_pSharedArrayRegistry = &g_SharedArrayRegistry;
    } else if (reason == DLL_PROCESS_DETACH) {
        g_pSharedArrayRegistry->DestroyAll();
        g_pSharedArrayRegistry = nullptr;
    }
    return TRUE;
}
