#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// The directory search on which the existence tests and the listings are built.

namespace qelutils {

/// Whether the text denotes the root of a drive or of a network share. A bare "C:" counts as one.
bool IsRoot(const std::string& path);

/// What a path names, or the first match of a pattern; a trailing backslash is ignored. A root is found too,
/// with an empty name.
std::optional<WIN32_FIND_DATAA> FindFirstMatch(const std::string& path);

/// Every match of a pattern in the order of the search, "." and ".." included.
std::vector<WIN32_FIND_DATAA> FindMatches(const std::string& pattern);

}  // namespace qelutils
