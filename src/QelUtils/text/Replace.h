#pragma once

#include <string>
#include <string_view>

#include "QelUtils/text/Ranges.h"

// Copies of a text with parts of it replaced or removed.

namespace qelutils {

/// Replaces, from the left, every occurrence of `what` that lies wholly within the range. When `what` is
/// empty or equals `with`, the range is not looked at.
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with,
                       std::size_t pos = 0, std::size_t count = npos);

/// Replaces the parts of `text` at whose positions `what` occurs in `searched`, a text of the same length
/// such as its upper-case copy. When `what` is empty, the range is not looked at.
std::string ReplaceFound(std::string_view text, std::string_view searched, std::string_view what,
                         std::string_view with, std::size_t pos, std::size_t count);
/// The same from the right, in a reverse range.
std::string ReplaceFoundReverse(std::string_view text, std::string_view searched, std::string_view what,
                                std::string_view with, std::size_t pos, std::size_t count);

/// Removes the characters of `set` from the range. When `set` is empty, the range is not looked at.
std::string RemoveChars(std::string_view text, std::string_view set, std::size_t pos = 0,
                        std::size_t count = npos);

/// The characters from `start` up to `end`, each tab replaced by spaces up to the next multiple of
/// `tabWidth`; columns count from `start`. A width of 0 raises code 13.
std::string ExpandTabs(std::string_view text, std::size_t tabWidth, std::size_t start = 0,
                       std::size_t end = npos);
/// The same for the whole text, with the columns restarting on each line. An empty separator raises code 13.
std::string ExpandTabsLines(std::string_view text, std::size_t tabWidth, std::string_view lineSeparator);

}  // namespace qelutils
