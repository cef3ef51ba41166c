#pragma once

#include <string_view>

namespace qelutils {

/// Whether the whole text fits a pattern in which `anyOne` stands for one character and `anyMany` for any
/// run. Letter case counts. There is no backtracking: a literal part after `anyMany` is fixed at its first
/// occurrence unless it ends the pattern, so "*a?" does not match "aab".
bool Match(std::string_view pattern, std::string_view text, char anyOne, char anyMany);

/// Match with the wildcards of file names.
inline bool MatchWildcards(std::string_view pattern, std::string_view text) {
    return Match(pattern, text, '?', '*');
}

/// Match with the wildcards of SQL's LIKE.
inline bool MatchLike(std::string_view pattern, std::string_view text) {
    return Match(pattern, text, '_', '%');
}

}  // namespace qelutils
