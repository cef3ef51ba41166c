#pragma once

#include <cstddef>
#include <limits>
#include <new>
#include <utility>
#include <vector>

#include "QelUtils/system/MallocPtr.h"

/// Owns the blocks of an answer while it is being built, so that a failure half-way frees them all.
class CallerBlocks {
public:
    /// Takes over a block.
    template <class T>
    T* Adopt(qelutils::MallocPtr<T> block) {
        T* address = block.get();
        blocks.emplace_back(std::move(block));
        return address;
    }

    /// A new block for `count` items, which the caller must fill; a block also for none.
    template <class T>
    T* Allocate(std::size_t count) {
        if (count > std::numeric_limits<std::size_t>::max() / sizeof(T)) {
            throw std::bad_array_new_length();
        }
        return Adopt(qelutils::AllocateBlock<T>(count * sizeof(T)));
    }

    /// A new block that holds `record`.
    template <class Record>
    Record* Copy(const Record& record) {
        return new (Allocate<Record>(1)) Record(record);
    }

    /// Leaves all blocks to the application, which frees them with wsqdnDelete.
    void HandOver() noexcept {
        for (auto& block : blocks) {
            static_cast<void>(block.release());
        }
    }

private:
    std::vector<qelutils::MallocPtr<void>> blocks;
};
