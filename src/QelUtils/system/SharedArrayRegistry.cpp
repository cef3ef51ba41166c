#include "QelUtils/system/SharedArrayRegistry.h"

#include <algorithm>
#include <mutex>

#include "QelUtils/system/StartupOrder.h"

[[gnu::init_priority(
    qelutils::kStartSharedArrayRegistry)]] qelutils::SharedArrayRegistry g_SharedArrayRegistry;
qelutils::SharedArrayRegistry* g_pSharedArrayRegistry = nullptr;

namespace qelutils {

void SharedArrayRegistry::Register(SharedArrayBase* table) {
    const std::lock_guard guard(lock);
    if (std::ranges::find(tables, table) == tables.end()) {
        tables.push_back(table);
    }
}

void SharedArrayRegistry::DestroyAll() {
    const std::lock_guard guard(lock);
    for (SharedArrayBase* table : tables) {
        table->Clear();
    }
    tables.clear();
}

void SharedArrayRegistry::ReleaseHandle(std::uint32_t index, bool throwOnError) {
    const std::lock_guard guard(lock);
    for (SharedArrayBase* table : tables) {
        table->Release(index, throwOnError);
    }
}

void SharedArrayRegistry::ForEachHandle(std::uint32_t index, std::uint32_t argument, bool throwOnError) {
    const std::lock_guard guard(lock);
    for (SharedArrayBase* table : tables) {
        table->Invoke(index, argument, throwOnError);
    }
}

SharedArrayLock::SharedArrayLock(bool lockNow) {
    if (lockNow) {
        Lock();
    }
}

void SharedArrayLock::Lock() {
    if (!locked && g_pSharedArrayRegistry) {
        g_pSharedArrayRegistry->Lock();
        locked = true;
    }
}

void SharedArrayLock::Unlock() {
    if (locked && g_pSharedArrayRegistry) {
        g_pSharedArrayRegistry->Unlock();
        locked = false;
    }
}

}  // namespace qelutils
