#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

namespace qelutils {

struct FreeBlock {
    void operator()(void* block) const { std::free(block); }
};

/// Owns a block of the C run time's heap, which is where all blocks handed to a caller come from.
template <class T>
using MallocPtr = std::unique_ptr<T, FreeBlock>;

/// An uninitialised block of `size` bytes; never null, even for 0. Raises std::bad_alloc.
template <class T>
MallocPtr<T> AllocateBlock(std::size_t size) {
    void* block = std::malloc(std::max<std::size_t>(size, 1));
    if (!block) {
        throw std::bad_alloc();
    }
    return MallocPtr<T>(static_cast<T*>(block));
}

}  // namespace qelutils
