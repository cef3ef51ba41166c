/*
 * Splits a text at a separator and breaks pieces that exceed a maximum length, preferably at a
 * space. Both public overloads fill in a Wrapping, which holds the limit, the tolerance and the
 * rule for dropping blanks after a cut. SplitAndWrap then gathers the pieces and appends them to
 * the output.
 */
#include "QelUtils/text/Split.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "QelUtils/text/LetterCase.h"

namespace qelutils {
namespace {

struct Wrapping {
    std::size_t maxLength;
    /// How much shorter than `maxLength` a piece may be in order to end at a space.
    std::size_t tolerance;
    /// How many characters to drop from the start of what follows a cut, which is never empty.
    std::size_t (*gapLength)(std::string_view rest);
};

std::size_t OneWhiteSpace(std::string_view rest) {
    return std::isspace(static_cast<unsigned char>(rest.front())) ? 1 : 0;
}

std::size_t AllSpacesAndTabs(std::string_view rest) {
    // When everything left is blank, the search gives npos, and the minimum turns that into the
    // full length.
    return std::min(rest.find_first_not_of(" \t"), rest.size());
}

void AppendWrapped(std::string_view item, const Wrapping& wrapping, std::vector<std::string>& pieces) {
    // A maximum of 0 turns wrapping off. Both callers keep the tolerance below any other maximum,
    // so a space at position 0 is never near enough and each cut takes at least one character.
    while (wrapping.maxLength != 0 && item.size() > wrapping.maxLength) {
        const std::size_t space = item.rfind(' ', wrapping.maxLength);
        // With a maximum of 10 and a tolerance of 2, a space at 8, 9 or 10 ends the piece; one at
        // 7 is ignored and the cut falls at 10.
        const bool nearEnough = space != npos && space + wrapping.tolerance >= wrapping.maxLength;
        const std::size_t cut = nearEnough ? space : wrapping.maxLength;
        pieces.emplace_back(item.substr(0, cut));
        item.remove_prefix(cut);
        item.remove_prefix(wrapping.gapLength(item));
    }
    // May append an empty piece: "ab " with a maximum of 2 gives "ab" and "".
    pieces.emplace_back(item);
}

bool SplitAndWrap(std::string_view text, std::vector<std::string>& out, std::string_view separator,
                  bool upper, const Wrapping& wrapping) {
    if (text.empty()) {
        return false;
    }
    // Gathered apart, since `text` may be an element of `out`.
    std::vector<std::string> pieces;
    // An empty separator would match at 0 forever, so it skips the splitting and leaves just the
    // wrapping.
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != npos;) {
        AppendWrapped(text.substr(0, end), wrapping, pieces);
        text.remove_prefix(end + separator.size());
    }
    AppendWrapped(text, wrapping, pieces);
    std::ranges::transform(pieces, std::back_inserter(out),
                           [=](std::string& piece) { return upper ? ToUpper(piece) : std::move(piece); });
    return true;
}

}  // namespace

bool Split(std::string_view text, std::vector<std::string>& out, char separator, bool upper,
           std::size_t maxLength) {
    // The view made from this array ends at the first NUL, so a NUL separator becomes an empty one
    // and nothing is split.
    const char separatorText[] = {separator, '\0'};
    const std::size_t twentyPercent = maxLength / 5;
    return SplitAndWrap(text, out, separatorText, upper, {maxLength, twentyPercent, OneWhiteSpace});
}

bool Split(std::string_view text, std::vector<std::string>& out, std::string_view separator, bool upper,
           std::size_t maxLength) {
    // Adding 5 before dividing rounds to the nearest whole number: 25 gives 80 / 10 = 8.
    const std::size_t thirtyPercentRounded = (maxLength * 3 + 5) / 10;
    return SplitAndWrap(text, out, separator, upper, {maxLength, thirtyPercentRounded, AllSpacesAndTabs});
}

}  // namespace qelutils
