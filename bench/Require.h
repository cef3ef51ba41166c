#pragma once

#include <stdexcept>

/// Ends the benchmark: the time of something that went wrong means nothing.
inline void Require(bool condition, const char* complaint) {
    if (!condition) {
        throw std::runtime_error(complaint);
    }
}
