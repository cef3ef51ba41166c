#pragma once

#include "QelUtils/errors/Raise.h"

/// The position of the calling line, for an error that the facade raises.
inline QelExceptLocation Position(std::int32_t line = __builtin_LINE()) {
    return qelutils::Here("qeldalvane", line);
}
