#pragma once

#include <string>
#include <string_view>

// Copies of a text with its ends trimmed. The forms for both ends trim the left one first.

namespace qelutils {

/// Remove the run of `c`.
std::string TrimLeft(std::string_view text, char c);
std::string TrimRight(std::string_view text, char c);
std::string Trim(std::string_view text, char c);

/// Remove the run of characters that occur in `set`.
std::string TrimLeft(std::string_view text, std::string_view set);
std::string TrimRight(std::string_view text, std::string_view set);
std::string Trim(std::string_view text, std::string_view set);

/// Remove the run of whole copies of `piece`.
std::string TrimLeftPiece(std::string_view text, std::string_view piece);
std::string TrimRightPiece(std::string_view text, std::string_view piece);
std::string TrimPiece(std::string_view text, std::string_view piece);

}  // namespace qelutils
