#pragma once

#include <cstdlib>

#include "support/ImportPatch.h"

/// Which allocations fail, counted from 1.
struct Shortage {
    int first = 0;
    /// All later ones fail too.
    bool lasting = false;
};

/// Stands between a module and the heap, for one thread: it counts the module's blocks and refuses some. That
/// takes in all that is linked into the module: the SOAP runtime, zlib and the C++ run time.
class DllHeap {
public:
    explicit DllHeap(HMODULE module)
        : patches{{module, "malloc", Malloc},
                  {module, "calloc", Calloc},
                  {module, "realloc", Realloc},
                  {module, "free", Free}} {
        state = {};
    }

    /// Gives the result of `call`, made under a shortage.
    template <class Call>
    auto During(Shortage shortage, Call call) {
        state.shortage = shortage;
        state.requests = 0;
        state.refused = false;
        const auto result = call();
        state.shortage = {};
        return result;
    }

    /// Whether the last call got as far as its shortage.
    bool Refused() const { return state.refused; }

    /// Blocks allocated less blocks freed.
    int Balance() const { return state.balance; }

private:
    struct State {
        Shortage shortage;
        int requests;
        bool refused;
        int balance;
    };

    static bool Grant(int newBlocks) {
        const auto [first, lasting] = state.shortage;
        ++state.requests;
        if (first > 0 && (lasting ? state.requests >= first : state.requests == first)) {
            state.refused = true;
            return false;
        }
        state.balance += newBlocks;
        return true;
    }

    static void* Malloc(std::size_t size) { return Grant(1) ? std::malloc(size) : nullptr; }
    static void* Calloc(std::size_t count, std::size_t size) {
        return Grant(1) ? std::calloc(count, size) : nullptr;
    }
    static void* Realloc(void* block, std::size_t size) {
        return Grant(block ? 0 : 1) ? std::realloc(block, size) : nullptr;
    }
    static void Free(void* block) {
        state.balance -= block ? 1 : 0;
        std::free(block);
    }

    static inline State state{};
    ImportPatch patches[4];
};
