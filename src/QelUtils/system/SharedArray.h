#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <typeinfo>

#include "QelUtils/errors/Raise.h"
#include "QelUtils/system/SharedArrayRegistry.h"
#include "QelUtils/text/Format.h"
#include "QelUtils/text/TypeName.h"

namespace qelutils {

/// The index that asks a handle table for its first free slot.
inline constexpr std::uint32_t kAnySlot = 0xFFFFFFFF;

/// A handle table that owns up to `Capacity` objects and makes each when its slot is first asked for.
/// The slots are guarded by the registry's lock; the objects are not.
template <class T, std::uint32_t Capacity>
class SharedArrayT : public SharedArrayBase {
public:
    using Callback = void (*)(T* object, std::uint32_t argument);

    ~SharedArrayT() override { SharedArrayT::Clear(); }

    /// The object of slot `index`, or of the first free slot for kAnySlot; `indexOut`, unless null, receives
    /// the slot's index. A free slot gets a new object and the callback `user`.
    ///
    /// Gives `noTable` while there is no registry or no memory for the slots, and null when the object cannot
    /// be made. An index beyond the table, or a full table, raises code 10 or gives null.
    T* Get(std::uint32_t index, T* noTable, std::uint32_t* indexOut, Callback user, bool throwOnError) {
        const SharedArrayLock guard;
        if (!slots && !AllocateSlots()) {
            return noTable;
        }
        if (index == kAnySlot) {
            index = FirstFreeSlot();
        }
        Slot* slot = FindSlot(index, throwOnError);
        if (!slot) {
            return nullptr;
        }
        if (indexOut) {
            *indexOut = index;
        }
        try {
            if (!slot->object) {
                *slot = {std::make_unique<T>(), user};
            }
        } catch (...) {
            return nullptr;
        }
        return slot->object.get();
    }

    void Release(std::uint32_t index, bool throwOnError) override {
        const SharedArrayLock guard;
        if (Slot* slot = FindSlot(index, throwOnError)) {
            *slot = {};
        }
    }

    void Clear() override {
        const SharedArrayLock guard;
        if (slots) {
            std::ranges::for_each(*slots, [](Slot& slot) { slot = {}; });
            slots.reset();
        }
    }

    void Invoke(std::uint32_t index, std::uint32_t argument, bool throwOnError) override {
        const SharedArrayLock guard;
        if (const Slot* slot = FindSlot(index, throwOnError); slot && slot->user) {
            slot->user(slot->object.get(), argument);
        }
    }

private:
    struct Slot {
        std::unique_ptr<T> object;
        Callback user = nullptr;
    };
    using Slots = std::array<Slot, Capacity>;

    bool AllocateSlots() {
        if (!g_pSharedArrayRegistry) {
            return false;
        }
        try {
            g_pSharedArrayRegistry->Register(this);
            slots = std::make_unique<Slots>();
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }

    /// Gives kAnySlot when none is free.
    std::uint32_t FirstFreeSlot() const {
        const auto slot =
            std::ranges::find_if(*slots, [](const Slot& candidate) { return !candidate.object; });
        return slot != slots->end() ? slot - slots->begin() : kAnySlot;
    }

    Slot* FindSlot(std::uint32_t index, bool throwOnError) {
        if (!slots) {
            return nullptr;
        }
        if (index < Capacity) {
            return &(*slots)[index];
        }
        if (throwOnError) {
            const std::string detail =
                Format("class: %s, index: %d (max: %d)", TypeName(typeid(T)).c_str(), index, Capacity);
            throw QelExceptBaseArg(kErrTooLarge, Here("QelSharedArray"), StrVector(detail));
        }
        return nullptr;
    }

    std::unique_ptr<Slots> slots;
};

}  // namespace qelutils
