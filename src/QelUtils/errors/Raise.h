#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "QelUtils/errors/QelExcept.h"

namespace qelutils {

/// The position of the calling line. `unit` is the name under which error texts show the raising part of the
/// library, such as "QelUtils" or "File"; it does not follow the layout of the source files.
///
///     throw QelExceptBaseArg(kErrTooLarge, Here("QelUtils"), StrVector("size") << size);
inline QelExceptLocation Here(const char* unit, std::int32_t line = __builtin_LINE()) {
    return {unit, "NULL", line};
}

/// Reports the Win32 call that has just failed: raises QelExceptSys with GetLastError and `args` when
/// `throwOnError` is set, and returns that error number otherwise.
std::uint32_t ReportLastError(bool throwOnError, const char* unit,
                              std::initializer_list<std::string_view> args = {},
                              std::int32_t line = __builtin_LINE());

}  // namespace qelutils
