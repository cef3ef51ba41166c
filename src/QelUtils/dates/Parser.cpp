/*
 * Reads numbers out of a text by walking a percent format beside it. ParseDateTime takes one
 * conversion at a time, steps over the literal before it and lets ReadNumber store the part and
 * move the text position. Parts are stored as they are read, so a failure can leave some of them
 * changed. Ranges such as month 1 to 12 are left to the caller.
 */
#include "QelUtils/dates/Parser.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "QelUtils/dates/Conversion.h"
#include "QelUtils/dates/DateErrors.h"

namespace qelDate {
namespace {

// Limits the count of digits, not the value: "0000000007" in ten digits reads as 7, while the five
// digits of 65536 pass here and fail later as too large for 16 bits.
constexpr std::uint32_t kMaxDigits = 10;
// The last two-digit year placed in the 2000s: 35 becomes 2035 and 36 becomes 1936.
constexpr std::uint16_t kLastShortYearOfThisCentury = 35;
constexpr std::uint16_t kThisCentury = 2000;
constexpr std::uint16_t kLastCentury = 1900;

}  // namespace

bool ParseDateTime(const char* text, const char* format, std::uint16_t* year, std::uint16_t* month,
                   std::uint16_t* day, std::uint16_t* hour, std::uint16_t* minute, std::uint16_t* second,
                   bool throwOnError, const char** end) {
    if (!text || !format) {
        if (throwOnError) {
            // When both are null, the missing text is the one reported.
            throw QelExceptDateTime(text ? kErrPicture : kErrDate, StrVector());
        }
        return false;
    }

    const auto convert = [&](const Conversion& conversion) {
        const auto read = [&](std::uint16_t* part, std::uint32_t width) {
            // `text` is both the source and the place for the new position, so a successful read
            // moves the parser on and a failed one leaves it where it was.
            return ReadNumber(text, &text, width, part, conversion.flagged);
        };
        switch (conversion.letter) {
            case 'Y':
                return read(year, 4);
            case 'y':
                if (!read(year, 2)) {
                    return false;
                }
                *year += *year <= kLastShortYearOfThisCentury ? kThisCentury : kLastCentury;
                return true;
            case 'm':
                return read(month, 2);
            case 'd':
                return read(day, 2);
            case 'H':
                return read(hour, 2);
            case 'M':
                return read(minute, 2);
            case 'S':
                return read(second, 2);
            case '\0':
                return false;
            default:
                ++text;
                return true;
        }
    };

    const char* const textEnd = text + std::strlen(text);
    // The loop ends with the last '%', so literal text after it is neither required nor skipped,
    // and surplus text is no misfit.
    for (std::string_view rest = format; rest.find('%') != std::string_view::npos;) {
        const Conversion conversion = TakeConversion(rest);
        // At least one character must remain after the literal, which keeps the skip of an unknown
        // conversion within the text. With "%d.%m" the text "12." fails here, after the day 12 was
        // stored.
        if (std::ssize(conversion.literal) >= textEnd - text) {
            return false;
        }
        text += conversion.literal.size();
        if (!convert(conversion)) {
            return false;
        }
    }
    if (end) {
        *end = text;
    }
    return true;
}

bool ParseDate(const char* text, const char* format, std::uint16_t& year, std::uint16_t& month,
               std::uint16_t& day, bool throwOnError, const char** end) {
    // One variable takes all three parts of the time, but their digits must still fit the format.
    std::uint16_t dropped = 0;
    return ParseDateTime(text, format, &year, &month, &day, &dropped, &dropped, &dropped, throwOnError, end);
}

bool ReadNumber(const char* source, const char** next, std::uint32_t width, std::uint16_t* out,
                bool variable) {
    const std::uint32_t digits = variable ? CountDigits(source, width) : width;
    if (digits > kMaxDigits || !AllDigits(source, digits)) {
        return false;
    }
    std::uint16_t number = 0;
    // Only overflow is an error. With no digits from_chars reports an invalid argument and leaves
    // `number` at 0, which is the wanted result for a variable width.
    if (std::from_chars(source, source + digits, number).ec == std::errc::result_out_of_range) {
        return false;
    }
    *out = number;
    *next = source + digits;
    return true;
}

std::uint32_t CountDigits(const char* text, std::uint32_t width) {
    std::uint32_t count = 0;
    // The terminating null is no digit, so the count stops there even when `width` is larger than
    // the text.
    while (count < width && '0' <= text[count] && text[count] <= '9') {
        ++count;
    }
    return count;
}

bool AllDigits(const char* text, std::uint32_t width) {
    return CountDigits(text, width) == width;
}

}  // namespace qelDate
