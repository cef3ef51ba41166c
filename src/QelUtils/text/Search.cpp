/*
 * Counts and finds characters, pieces and whole words. The public searches pick one of four
 * searchers, which look between two positions, and pass it to SearchRange. That function checks
 * the range and, when case is ignored, searches upper-case copies and shifts the result back.
 * Reverse searches first turn their range into a forward one.
 */
#include "QelUtils/text/Search.h"

#include <algorithm>
#include <cctype>

#include "QelUtils/text/LetterCase.h"

namespace qelutils {
namespace {

/// Looks for `what` in `text` between the positions `begin` and `end`.
using Searcher = std::size_t (*)(std::string_view text, std::string_view what, std::size_t begin,
                                 std::size_t end);

std::size_t First(std::string_view text, std::string_view what, std::size_t begin, std::size_t end) {
    return text.substr(0, end).find(what, begin);
}

std::size_t Last(std::string_view text, std::string_view what, std::size_t begin, std::size_t end) {
    const std::size_t found = text.substr(0, end).rfind(what);
    // A miss needs no test of its own: npos is the largest value, so it passes the comparison and
    // is returned.
    return found >= begin ? found : npos;
}

bool IsWholeWord(std::string_view text, std::size_t pos, std::size_t length) {
    const auto continuesWord = [&](std::size_t at) {
        // The cast is needed because isalnum is undefined for negative values other than EOF,
        // which a plain char may hold.
        return std::isalnum(static_cast<unsigned char>(text[at])) != 0;
    };
    const std::size_t after = pos + length;
    return (pos == 0 || !continuesWord(pos - 1)) && (after == text.size() || !continuesWord(after));
}

std::size_t FirstWord(std::string_view text, std::string_view word, std::size_t begin, std::size_t end) {
    // The comparison with `end` also stops the loop on npos. It limits where a word starts, not
    // where it ends. The word must not be empty, or the search position would not advance;
    // FindWord sees to that.
    for (std::size_t at = text.find(word, begin); at < end; at = text.find(word, at + word.size())) {
        if (IsWholeWord(text, at, word.size())) {
            return at;
        }
    }
    return npos;
}

std::size_t LastWord(std::string_view text, std::string_view word, std::size_t begin, std::size_t end) {
    // Since rfind accepts a match that starts at `end` itself, "two" in "one two" is found for an
    // end of 4.
    std::size_t at = text.rfind(word, end);
    while (at != npos && at >= begin) {
        if (IsWholeWord(text, at, word.size())) {
            return at;
        }
        // At 0 the subtraction would wrap to npos and restart the search from the end of the text.
        at = at == 0 ? npos : text.rfind(word, at - 1);
    }
    return npos;
}

std::size_t SearchRange(Searcher search, std::string_view text, std::string_view what, std::size_t pos,
                        std::size_t count, bool ignoreCase) {
    CheckRange(text, pos, &count);
    if (!ignoreCase) {
        return search(text, what, pos, pos + count);
    }
    // The searcher sees just the cut-out range, so its edges count as word boundaries: with count
    // 3, "cat" is found in "cats" here, but not by the case-sensitive branch above.
    const std::size_t found = search(ToUpper(text.substr(pos, count)), ToUpper(what), 0, count);
    return found == npos ? npos : pos + found;
}

std::size_t SearchReverseRange(Searcher search, std::string_view text, std::string_view what, std::size_t pos,
                               std::size_t count, bool ignoreCase) {
    CheckRangeReverse(text, &pos, &count);
    // The count has been cut to at most `pos`, so the subtraction cannot wrap: pos 5 and count 2
    // become the range from 3 to 5.
    return SearchRange(search, text, what, pos - count, count, ignoreCase);
}

}  // namespace

std::size_t CountChar(std::string_view text, char c) {
    return c == '\0' ? 0 : std::ranges::count(text, c);
}

std::size_t CountString(std::string_view text, std::string_view what) {
    // The empty text is found at every position, so the loop below would never advance.
    if (what.empty()) {
        return 0;
    }
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != npos; at = text.find(what, at + what.size())) {
        ++count;
    }
    return count;
}

std::size_t CountAnyOf(std::string_view text, std::string_view set) {
    return std::ranges::count_if(text, [&](char c) { return set.find(c) != npos; });
}

std::size_t Find(std::string_view text, std::string_view what, std::size_t pos, std::size_t count,
                 bool ignoreCase, const std::locale*) {
    return SearchRange(First, text, what, pos, count, ignoreCase);
}

std::size_t FindReverse(std::string_view text, std::string_view what, std::size_t pos, std::size_t count,
                        bool ignoreCase, const std::locale*) {
    return SearchReverseRange(Last, text, what, pos, count, ignoreCase);
}

std::size_t FindWord(std::string_view text, std::string_view word, std::size_t pos, std::size_t count,
                     bool ignoreCase, const std::locale*) {
    // An empty word returns before the range check, so a bad position raises nothing then.
    return word.empty() ? npos : SearchRange(FirstWord, text, word, pos, count, ignoreCase);
}

std::size_t FindWordReverse(std::string_view text, std::string_view word, std::size_t pos, std::size_t count,
                            bool ignoreCase, const std::locale*) {
    return word.empty() ? npos : SearchReverseRange(LastWord, text, word, pos, count, ignoreCase);
}

}  // namespace qelutils
