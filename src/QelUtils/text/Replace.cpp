/*
 * Builds new texts with parts replaced, removed or expanded, leaving the input untouched.
 * ReplaceFound does the central work: it finds matches in one text and copies the stretches
 * between them from another. The replacement from the right reverses its arguments, runs the same
 * loop and reverses the result.
 */
#include "QelUtils/text/Replace.h"

#include <algorithm>

#include "QelUtils/errors/Raise.h"

namespace qelutils {
namespace {

constexpr const char* kUnit = "QelUtils";

std::string Reversed(std::string_view text) {
    return {text.rbegin(), text.rend()};
}

}  // namespace

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with, std::size_t pos,
                       std::size_t count) {
    return what == with ? std::string(text) : ReplaceFound(text, text, what, with, pos, count);
}

std::string ReplaceFound(std::string_view text, std::string_view searched, std::string_view what,
                         std::string_view with, std::size_t pos, std::size_t count) {
    if (what.empty()) {
        return std::string(text);
    }
    CheckRange(text, pos, &count);
    // Cutting the tail stops matches from crossing the end of the range, and keeping the front
    // leaves positions equal to those in `text`.
    searched = searched.substr(0, pos + count);
    std::string result;
    std::size_t copied = 0;
    // The first search starts at `pos`, but `copied` is still 0, so the text before the range is
    // copied along with the first match. Replacing "a" by "bb" in "xaxa" from 2 hits 3 and appends
    // "xax" and "bb". Inserted text is never searched.
    for (std::size_t at = searched.find(what, pos); at != npos; at = searched.find(what, copied)) {
        result.append(text, copied, at - copied).append(with);
        copied = at + what.size();
    }
    result.append(text, copied);
    return result;
}

std::string ReplaceFoundReverse(std::string_view text, std::string_view searched, std::string_view what,
                                std::string_view with, std::size_t pos, std::size_t count) {
    if (what.empty()) {
        return std::string(text);
    }
    CheckRangeReverse(text, &pos, &count);
    // The end of the reverse range becomes the start of a forward one. In "abcdef", pos 4 and
    // count 3 mean "bcd"; in "fedcba" that is "dcb", from 6 - 4 = 2.
    return Reversed(ReplaceFound(Reversed(text), Reversed(searched), Reversed(what), Reversed(with),
                                 text.size() - pos, count));
}

std::string RemoveChars(std::string_view text, std::string_view set, std::size_t pos, std::size_t count) {
    std::string result(text);
    if (!set.empty()) {
        CheckRange(text, pos, &count);
        const auto first = result.begin() + pos;
        const auto last = first + count;
        result.erase(std::remove_if(first, last, [&](char c) { return set.find(c) != npos; }), last);
    }
    return result;
}

std::string ExpandTabs(std::string_view text, std::size_t tabWidth, std::size_t start, std::size_t end) {
    if (tabWidth == 0) {
        throw QelExceptBaseArg(kErrInvalidParameter, Here(kUnit), StrVector("tabWidth"));
    }
    // An `end` before `start` gives a count of 0 instead of wrapping around.
    std::size_t count = std::max(start, end) - start;
    CheckRange(text, start, &count);
    std::string result;
    for (const char c : text.substr(start, count)) {
        if (c == '\t') {
            // With width 4, a tab after "ab" adds 4 - 2 = 2 spaces; at a multiple of 4 it adds a
            // full 4.
            result.append(tabWidth - result.size() % tabWidth, ' ');
        } else {
            result += c;
        }
    }
    return result;
}

std::string ExpandTabsLines(std::string_view text, std::size_t tabWidth, std::string_view lineSeparator) {
    if (lineSeparator.empty()) {
        throw QelExceptBaseArg(kErrInvalidParameter, Here(kUnit), StrVector("lineSeparator"));
    }
    std::string result;
    std::size_t start = 0;
    for (std::size_t end = text.find(lineSeparator); end != npos; end = text.find(lineSeparator, start)) {
        result.append(ExpandTabs(text, tabWidth, start, end)).append(lineSeparator);
        start = end + lineSeparator.size();
    }
    // Handles what follows the last separator. If nothing does, `start` equals the length, which
    // the range check accepts.
    result.append(ExpandTabs(text, tabWidth, start));
    return result;
}

}  // namespace qelutils
