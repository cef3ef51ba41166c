#pragma once

#include <windows.h>

#include <string>

namespace qelutils {

/// The text of a Win32 function `query(size, buffer)` that gives the size it needs when the buffer is too
/// small, and the text's length otherwise. Empty when the function fails, with the reason in GetLastError.
template <class Query>
std::string QueryPath(Query query) {
    std::string text;
    // A loop, since another thread may make the answer longer between two calls.
    for (DWORD length = query(0, nullptr); length != 0; length = query(length, text.data())) {
        const bool complete = length < text.size();
        text.resize(length);
        if (complete) {
            return text;
        }
    }
    return {};
}

}  // namespace qelutils
