#pragma once

#include <locale>
#include <string_view>

#include "QelUtils/text/Ranges.h"

// Counting and searching. The C run time decides letter case and what a word is made of; the searches accept
// a locale but do not consult it.

namespace qelutils {

/// How often `c` occurs; 0 for the NUL character.
std::size_t CountChar(std::string_view text, char c);
/// How often `what` occurs without overlapping; 0 for the empty text.
std::size_t CountString(std::string_view text, std::string_view what);
/// How many characters of `text` occur in `set`.
std::size_t CountAnyOf(std::string_view text, std::string_view set);

/// The position of the first occurrence that lies wholly within the range, or npos.
std::size_t Find(std::string_view text, std::string_view what, std::size_t pos = 0, std::size_t count = npos,
                 bool ignoreCase = false, const std::locale* = nullptr);
/// The position of the last occurrence that lies wholly within the reverse range, or npos.
std::size_t FindReverse(std::string_view text, std::string_view what, std::size_t pos = npos,
                        std::size_t count = npos, bool ignoreCase = false, const std::locale* = nullptr);

/// The position of the first occurrence that starts within the range and has no letter or digit on either
/// side, or npos. An empty word is never found.
/// With `ignoreCase` the text outside the range counts as absent.
std::size_t FindWord(std::string_view text, std::string_view word, std::size_t pos = 0,
                     std::size_t count = npos, bool ignoreCase = false, const std::locale* = nullptr);
/// The same for the last one that starts within the reverse range or at `pos`.
std::size_t FindWordReverse(std::string_view text, std::string_view word, std::size_t pos = npos,
                            std::size_t count = npos, bool ignoreCase = false, const std::locale* = nullptr);

}  // namespace qelutils
