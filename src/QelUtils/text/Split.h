#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qelutils {

/// Appends the items between the separators to `out`, the empty ones too, in capitals when `upper` is set.
/// NUL separates nothing. Returns false, and appends nothing, for an empty text.
///
/// Unless `maxLength` is 0, a longer item is wrapped into pieces of at most that length: at a space within
/// the last 20% of a piece where there is one. One white-space character after each cut is dropped.
bool Split(std::string_view text, std::vector<std::string>& out, char separator, bool upper = false,
           std::size_t maxLength = 0);

/// The same with a text as separator; the empty one separates nothing. Wrapping looks for a space within the
/// last 30%, and drops all spaces and tabs after a cut.
bool Split(std::string_view text, std::vector<std::string>& out, std::string_view separator,
           bool upper = false, std::size_t maxLength = 0);

}  // namespace qelutils
