#pragma once

#include <cstdint>
#include <vector>

#include "QelUtils/system/CriticalSection.h"

namespace qelutils {

/// A table of objects that callers know by a small number, their handle. An index beyond the table raises
/// code 10 when `throwOnError` is set and is ignored otherwise.
class SharedArrayBase {
public:
    virtual ~SharedArrayBase() = default;

    /// Destroys the object of a slot, if it has one.
    virtual void Release(std::uint32_t index, bool throwOnError) = 0;
    /// Destroys all objects. The table stays usable.
    virtual void Clear() = 0;
    /// Calls a slot's callback, if it has one, with the slot's object and `argument`.
    virtual void Invoke(std::uint32_t index, std::uint32_t argument, bool throwOnError) = 0;
};

/// Knows every handle table of the library, without owning any, and holds the one lock that guards them all.
/// Tables are visited in the order of their registration, under that lock.
class SharedArrayRegistry {
public:
    ~SharedArrayRegistry() { DestroyAll(); }

    void Lock() { lock.Enter(); }
    void Unlock() { lock.Leave(); }

    /// Adds a table, unless it is known already.
    void Register(SharedArrayBase* table);
    /// Clears every table and forgets them all.
    void DestroyAll();
    /// Calls Release on every table.
    void ReleaseHandle(std::uint32_t index, bool throwOnError);
    /// Calls Invoke on every table.
    void ForEachHandle(std::uint32_t index, std::uint32_t argument, bool throwOnError);

private:
    std::vector<SharedArrayBase*> tables;
    critical_base_data lock;
};

/// Holds the registry's lock for a scope. While there is no registry it holds nothing.
class SharedArrayLock {
public:
    explicit SharedArrayLock(bool lockNow = true);
    SharedArrayLock(const SharedArrayLock&) = delete;
    SharedArrayLock& operator=(const SharedArrayLock&) = delete;
    ~SharedArrayLock() { Unlock(); }

    void Lock();
    void Unlock();

private:
    bool locked = false;
};

}  // namespace qelutils

extern qelutils::SharedArrayRegistry g_SharedArrayRegistry;

/// The registry in use: the library entry points it at g_SharedArrayRegistry while the library is attached.
/// While it is null, no table hands out anything.
extern qelutils::SharedArrayRegistry* g_pSharedArrayRegistry;
