#include "QelUtils/text/Trim.h"

#include <algorithm>

namespace qelutils {

std::string TrimLeft(std::string_view text, char c) {
    return TrimLeft(text, std::string_view(&c, 1));
}

std::string TrimRight(std::string_view text, char c) {
    return TrimRight(text, std::string_view(&c, 1));
}

std::string Trim(std::string_view text, char c) {
    return Trim(text, std::string_view(&c, 1));
}

std::string TrimLeft(std::string_view text, std::string_view set) {
    return std::string(text.substr(std::min(text.find_first_not_of(set), text.size())));
}

std::string TrimRight(std::string_view text, std::string_view set) {
    const std::size_t last = text.find_last_not_of(set);
    return std::string(text.substr(0, last == std::string_view::npos ? 0 : last + 1));
}

std::string Trim(std::string_view text, std::string_view set) {
    return TrimRight(TrimLeft(text, set), set);
}

std::string TrimLeftPiece(std::string_view text, std::string_view piece) {
    while (!piece.empty() && text.starts_with(piece)) {
        text.remove_prefix(piece.size());
    }
    return std::string(text);
}

std::string TrimRightPiece(std::string_view text, std::string_view piece) {
    while (!piece.empty() && text.ends_with(piece)) {
        text.remove_suffix(piece.size());
    }
    return std::string(text);
}

std::string TrimPiece(std::string_view text, std::string_view piece) {
    return TrimRightPiece(TrimLeftPiece(text, piece), piece);
}

}  // namespace qelutils
