#include "HeapMeter.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>

#include "support/ImportPatch.h"

namespace {

std::uintptr_t Address(const void* block) {
    return reinterpret_cast<std::uintptr_t>(block);
}

struct Tally {
    void* Add(void* block, std::size_t size) {
        if (block) {
            sizes[Address(block)] = size;
            live += size;
            peak = std::max(peak, live);
        }
        return block;
    }

    /// A block from before the tally began does not count.
    void Remove(std::uintptr_t address) {
        if (const auto entry = sizes.extract(address)) {
            live -= entry.mapped();
        }
    }

    std::unordered_map<std::uintptr_t, std::size_t> sizes;
    std::size_t live = 0;
    std::size_t peak = 0;
};

Tally g_Tally;

void* Malloc(std::size_t size) {
    return g_Tally.Add(std::malloc(size), size);
}

void* Calloc(std::size_t count, std::size_t size) {
    return g_Tally.Add(std::calloc(count, size), count * size);
}

/// A block that moves is there twice for a moment.
void* Realloc(void* block, std::size_t size) {
    const auto old = g_Tally.sizes.extract(Address(block));
    void* resized = g_Tally.Add(std::realloc(block, size), size);
    g_Tally.live -= old ? old.mapped() : 0;
    return resized;
}

void Free(void* block) {
    g_Tally.Remove(Address(block));
    std::free(block);
}

}  // namespace

std::size_t HeapPeakOf(const std::function<void()>& action) {
    g_Tally = {};
    const HMODULE library = GetModuleHandleA("QelDalvane.dll");
    const ImportPatch patches[] = {{library, "malloc", Malloc},
                                   {library, "calloc", Calloc},
                                   {library, "realloc", Realloc},
                                   {library, "free", Free}};
    action();
    return g_Tally.peak;
}
