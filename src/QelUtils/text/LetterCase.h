#pragma once

#include <cstdint>
#include <locale>
#include <string>
#include <string_view>

#include "QelUtils/text/Ranges.h"

// Changes of letter case, byte by byte under the C run time's current locale, and comparison.

namespace qelutils {

/// Change the characters from `first` up to `last`. Raise code 10 when these are out of order.
void ToUpperRange(char* first, char* last);
void ToLowerRange(char* first, char* last);

/// Change a range of a C text in place and return `text`, which may be null.
char* ToUpper(char* text, std::size_t pos = 0, std::size_t count = npos);
char* ToLower(char* text, std::size_t pos = 0, std::size_t count = npos);

/// A copy with a range changed.
std::string ToUpper(std::string_view text, std::size_t pos = 0, std::size_t count = npos);
std::string ToLower(std::string_view text, std::size_t pos = 0, std::size_t count = npos);

/// The same: the locale is not consulted.
std::string ToUpper(std::string_view text, const std::locale&, std::size_t pos = 0, std::size_t count = npos);
std::string ToLower(std::string_view text, const std::locale&, std::size_t pos = 0, std::size_t count = npos);

/// Negative, 0 or positive as `a` sorts before, with or after `b`: by `strcmp`, or by the collation of a
/// locale, which must not be null. The empty text sorts before any other.
std::int32_t Compare(const std::string& a, const std::string& b, bool ignoreCase);
std::int32_t Compare(const std::string& a, const std::string& b, const std::locale* locale, bool ignoreCase);

}  // namespace qelutils
