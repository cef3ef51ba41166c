#pragma once

#include <malloc.h>

/// The number of blocks in use on the C run time's heap, which a test program shares with the DLL.
inline int LiveBlocks() {
    int count = 0;
    _HEAPINFO entry{};
    while (_heapwalk(&entry) == _HEAPOK) {
        count += entry._useflag == _USEDENTRY;
    }
    return count;
}

/// How many blocks `action` leaves behind. It runs twice, and the first run, which may fill caches, does not
/// count.
template <class Action>
int BlocksLeftBy(Action action) {
    action();
    const int before = LiveBlocks();
    action();
    return LiveBlocks() - before;
}
