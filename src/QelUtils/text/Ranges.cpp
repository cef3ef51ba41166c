/*
 * Checks positions and pointers against a text before other code computes with them. A position
 * past the end raises an error, while a count that is too large is cut down silently. The pointer
 * checks adjust nothing and raise an error for a misplaced start or end.
 */
#include "QelUtils/text/Ranges.h"

#include <algorithm>
#include <functional>
#include <string>

#include "QelUtils/errors/QelExcept.h"

namespace qelutils {
namespace {

/// Unlike the built-in operator, this also orders pointers into different objects.
constexpr std::less<const char*> kBefore;

void CheckPosition(std::string_view text, std::size_t pos) {
    // A position equal to the length passes and stands for the empty range at the end. The
    // callers' subtraction `text.size() - pos` therefore cannot wrap around.
    if (pos > text.size()) {
        throw QelExceptBaseArg(kErrTooLarge, StrVector(std::string(text))
                                                 << "\r\npos, size: " << pos << text.size());
    }
}

}  // namespace

void CheckRange(std::string_view text, std::size_t pos, std::size_t* count) {
    CheckPosition(text, pos);
    *count = std::min(*count, text.size() - pos);
}

void CheckRangeReverse(std::string_view text, std::size_t* pos, std::size_t* count) {
    // Must come before the check, which would reject npos as too large.
    if (*pos == npos) {
        *pos = text.size();
    }
    CheckPosition(text, *pos);
    *count = std::min(*count, *pos);
}

const char* CheckIterators(std::string_view target, const char* start, const char* end,
                           std::string_view qualifier) {
    const auto outside = [&](ErrorCode code, const char* place, const char* limit) {
        return QelExceptBaseArg(code, StrVector(place + std::string(qualifier) + limit));
    };
    const char* const targetEnd = target.data() + target.size();
    if (kBefore(start, target.data())) {
        throw outside(kErrTooSmall, "startIt < ", "begin()");
    }
    if (kBefore(targetEnd, start)) {
        throw outside(kErrTooLarge, "startIt > ", "end()");
    }
    if (kBefore(targetEnd, end)) {
        throw outside(kErrTooLarge, "endIt > ", "end()");
    }
    // Together with the tests above, this also rules out an end before the target.
    CheckOrder(start, end);
    return end;
}

void CheckOrder(const char* start, const char* end) {
    if (kBefore(end, start)) {
        throw QelExceptBaseArg(kErrTooLarge, StrVector("endIt < startIt"));
    }
}

}  // namespace qelutils
