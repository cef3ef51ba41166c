/*
 * Holds the table of handlers and ties it to the module's life. On loading, DllMain publishes the
 * registry and prepares the default error text; on unloading it destroys what the registry holds.
 * In between, LookupHandler finds or makes handlers and ReleaseHandler destroys them through the
 * registry.
 */
#include "web/qeldalvane/Library.h"

#include "QelUtils/errors/ResourceTexts.h"
#include "QelUtils/system/SharedArray.h"
#include "QelUtils/system/StartupOrder.h"
#include "web/qeldalvane/QelDalvane.h"

using namespace qelutils;

HMODULE g_hModule = nullptr;
[[gnu::init_priority(kStartDefaultErrorText)]] std::string g_DefaultErrorText;

namespace {

constexpr std::uint32_t kMaxHandlers = 100;

[[gnu::init_priority(kStartHandlers)]] SharedArrayT<QelDalvane, kMaxHandlers> g_Handlers;

void Attach(HMODULE module) {
    g_hModule = module;
    g_pSharedArrayRegistry = &g_SharedArrayRegistry;
    try {
        g_DefaultErrorText =
            LoadResString(QelExceptBase(kErrMissingObject).GetResourceId(), "Missing object!", module,
                          /*throwOnError=*/false, /*stripAmpersands=*/true, "");
    } catch (const std::bad_alloc&) {
        // The library works without this text, and the loader must not see an exception.
    }
}

// The arrays go first, while the registry pointer and the module are still set. Once the pointer
// is null, ReleaseHandler does nothing.
void Detach() {
    g_SharedArrayRegistry.DestroyAll();
    g_pSharedArrayRegistry = nullptr;
    g_hModule = nullptr;
}

}  // namespace

QelDalvane* LookupHandler(std::uint32_t handle, std::uint32_t* indexOut) {
    // With `throwOnError` set, a bad handle raises, which the exported functions turn into a code
    // or null.
    return g_Handlers.Get(handle, /*noTable=*/nullptr, indexOut, /*user=*/nullptr, /*throwOnError=*/true);
}

void ReleaseHandler(std::uint32_t handle) {
    if (g_pSharedArrayRegistry) {
        g_pSharedArrayRegistry->ReleaseHandle(handle, /*throwOnError=*/true);
    }
}

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) {
        Attach(module);
    } else if (reason == DLL_PROCESS_DETACH) {
        Detach();
    }
    return TRUE;
}
