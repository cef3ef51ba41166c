#pragma once

#include <cstddef>
#include <string_view>

// A range is the `count` characters of a text from `pos` on; a reverse range, the `count` characters before
// `pos`. The functions that take one pass it through the checks here, and raise what these raise.

namespace qelutils {

/// As a count: to the end of the text. As a result: not found.
inline constexpr std::size_t npos = std::string_view::npos;

/// Cuts `*count` to what the text holds. A position beyond the end raises code 10.
void CheckRange(std::string_view text, std::size_t pos, std::size_t* count);
/// The same for a reverse range; a position of npos becomes the length.
void CheckRangeReverse(std::string_view text, std::size_t* pos, std::size_t* count);

/// Returns `end` when both places lie in `target`, in order. Raises code 11 for a start before the target and
/// code 10 otherwise; the error's text has `qualifier` before the words "begin()" and "end()".
const char* CheckIterators(std::string_view target, const char* start, const char* end,
                           std::string_view qualifier = "target.");
/// Raises code 10 when `end` lies before `start`.
void CheckOrder(const char* start, const char* end);

}  // namespace qelutils
