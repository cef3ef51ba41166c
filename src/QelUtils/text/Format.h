#pragma once

#include <concepts>
#include <cstdarg>
#include <cstdint>
#include <string>

// Formatting by the printf rules of the Windows C run time, for texts of any length.

namespace qelutils {

[[gnu::format(ms_printf, 1, 2)]] std::string Format(const char* format, ...);
std::string FormatList(const char* format, std::va_list args);

/// `prefix` followed by the formatted text. A template, so that `Format("%s", "text")` cannot mean this form.
template <std::same_as<std::string> Prefix, class... Args>
std::string Format(const Prefix& prefix, const char* format, Args... args) {
    return prefix + Format(format, args...);
}

/// Formats into a new block from malloc, which replaces the one in `*buffer` (null at first). Returns the
/// length of the text.
std::int32_t FormatToBuffer(const char* format, std::va_list args, char** buffer);

}  // namespace qelutils
