/*
 * Converts between doubles, plain decimal text and scientific notation. ToString has printf choose
 * the digits, then swaps in the wanted decimal character, removes an exponent through
 * ScientificToPlain and pads through FormatDecimals. The opposite direction, StrToDouble, first
 * swaps the separator for the C run time's and then lets that parse. The two notation changes work
 * on the digits as text, through NumberParts, so they lose no precision. Forms taking a locale
 * only look up its decimal character and forward.
 */
#include "QelUtils/text/Decimals.h"

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "QelUtils/errors/Raise.h"
#include "QelUtils/text/CharClasses.h"
#include "QelUtils/text/Format.h"
#include "QelUtils/text/NumberPunct.h"
#include "QelUtils/text/Replace.h"

namespace qelutils {
namespace {

constexpr const char* kUnit = "QelUtils";
constexpr const char* kExponentMarks = "eE";

char DecimalCharOf(const std::locale* locale, bool monetary) {
    const NumberPunct* punct = NumberPunctOf(locale);
    return (monetary ? punct->money : punct->number).decimalPoint;
}

/// The decimal point that the C run time writes and reads.
const char* RunTimePoint() {
    // Asked for anew on each call, since setlocale can change it.
    return std::localeconv()->decimal_point;
}

/// A number's text, without an exponent, taken apart.
struct NumberParts {
    NumberParts(std::string_view text, char decimalChar) {
        if (text.starts_with('-') || text.starts_with('+')) {
            sign = text.front();
            text.remove_prefix(1);
        }
        // Only the first decimal character splits the text. A second one stays in `fraction`, so
        // "1.2.3" later fails the digit test of ToScientific.
        const std::size_t point = text.find(decimalChar);
        hasPoint = point != npos;
        whole = text.substr(0, point);
        fraction = hasPoint ? text.substr(point + 1) : "";
    }

    // Copies and not views, because ScientificToPlain builds the parts from a temporary string.
    std::string sign;
    std::string whole;
    bool hasPoint;
    std::string fraction;
};

std::int32_t SignificantDigits(double value, std::int32_t decimals) {
    if (decimals == kAllDecimals) {
        return DBL_DIG;
    }
    // "%g" counts significant digits, not decimals, so the digits before the point are added:
    // 123.45 with 2 decimals takes three divisions and gives 5. The sum is 64 bits wide so that a
    // huge `decimals` cannot overflow it before the check.
    std::int64_t digits = decimals;
    for (double rest = std::fabs(value); rest >= 1.0; rest /= 10) {
        ++digits;
    }
    if (digits > DBL_DIG) {
        throw QelExceptBaseArg(kErrTooLarge, Here(kUnit),
                               StrVector("ToString (Radix > DBL_DIG)") << digits << DBL_DIG);
    }
    return static_cast<std::int32_t>(digits);
}

/// The text as the C run time can read it. Also counts its decimals.
std::string ForRunTime(const std::string& text, const std::string& decimalText, std::uint32_t* decimals) {
    if (decimals) {
        // Counted in the original text, before the separator is replaced by one of perhaps another
        // length. An empty separator would be found at 0, so it is treated as absent.
        const std::size_t point = decimalText.empty() ? npos : text.find(decimalText);
        *decimals = point == npos ? 0 : text.size() - point - decimalText.size();
    }
    return ReplaceAll(text, decimalText, RunTimePoint());
}

}  // namespace

std::string ToString(double value, std::int32_t decimals, char decimalChar) {
    // Must come before SignificantDigits, whose loop would never end on infinity, as dividing it
    // by 10 leaves it infinite.
    if (std::isinf(value)) {
        throw QelExceptBaseArg(value > 0 ? kErrTooLarge : kErrTooSmall, Here(kUnit), StrVector());
    }
    // "%g" writes at least one significant digit, so it would not round a pure fraction to a whole number.
    if (decimals == 0 && std::fabs(value) < 1.0) {
        value = std::round(value);
    }
    // Also catches negative zero, such as -0.3 rounded to no decimals just above, so that no "-0"
    // is written.
    if (std::fabs(value) < DBL_MIN) {
        value = 0;
    }
    // Rounding may carry into a further digit, and then "%g" turns to an exponent: 99.6 with 0
    // decimals has 2 digits and is written as "1e+02", which ScientificToPlain makes "100".
    const std::string written = Format("%.*g", SignificantDigits(value, decimals), value);
    // The swap has to precede ScientificToPlain, which looks for `decimalChar`.
    const std::string text = ReplaceAll(written, RunTimePoint(), std::string_view(&decimalChar, 1));
    return FormatDecimals(ScientificToPlain(text, decimalChar), decimals, decimalChar);
}

std::string ToString(double value, std::int32_t decimals, const std::locale* locale, bool monetary) {
    return ToString(value, decimals, DecimalCharOf(locale, monetary));
}

std::string DoubleToStr(double value, std::int32_t precision) {
    return ToString(value, precision, nullptr, /*monetary=*/false);
}

std::string FormatDecimals(const std::string& text, std::int32_t decimals, char decimalChar) {
    const std::size_t point = text.find(decimalChar);
    std::string fraction = point == npos || decimals == 0 ? "" : text.substr(point + 1);
    // The signed size matters: against an unsigned one, kAllDecimals (-1) would turn into a huge
    // number and ask for padding.
    if (std::ssize(fraction) < decimals) {
        fraction.resize(decimals, '0');
    }
    const std::string whole = text.substr(0, point);
    return fraction.empty() ? whole : whole + decimalChar + fraction;
}

std::string FormatDecimals(const std::string& text, std::int32_t decimals, const std::locale* locale,
                           bool monetary) {
    return FormatDecimals(text, decimals, DecimalCharOf(locale, monetary));
}

std::string FormatDecimals(const std::string& text, std::int32_t decimals) {
    return FormatDecimals(text, decimals, nullptr, /*monetary=*/true);
}

std::string ToScientific(const std::string& text, char decimalChar, const std::locale* classifier) {
    if (text.find_first_of(kExponentMarks) != npos) {
        return text;
    }
    const NumberParts number(text, decimalChar);
    const auto isDigits = [=](std::string_view part) { return IsAllDigits(part, 0, npos, classifier); };
    // IsAllDigits is false for an empty part, so ".5" and "5." both raise.
    if (number.hasPoint ? !isDigits(number.whole) || !isDigits(number.fraction) : number.whole.empty()) {
        throw QelExceptBaseArg(kErrInvalidParameter, Here(kUnit), StrVector(text));
    }
    std::string digits = number.whole + number.fraction;
    const std::size_t first = digits.find_first_not_of('0');
    // All digits are zero, so there is no leading digit to scale by.
    if (first == npos) {
        return number.sign + '0' + decimalChar + "0e+0";
    }
    // Trailing zeros of a whole number only carry its size, which the exponent takes over: "1200"
    // becomes "1.2e+3". Zeros after a decimal character are kept.
    if (!number.hasPoint) {
        digits.erase(digits.find_last_not_of('0') + 1);
    }
    // The distance from the first nonzero digit to the decimal character. "0.0012" has one whole
    // digit and `first` 3, so 1 - 3 - 1 = -3 and the result is "1.2e-3". The length is that of
    // `number.whole`, which the trimming above leaves alone.
    const int exponent = static_cast<int>(number.whole.size()) - static_cast<int>(first) - 1;
    return number.sign + digits[first] + decimalChar + digits.substr(first + 1) + Format("e%+d", exponent);
}

std::string ToScientific(const std::string& text, const std::locale* locale, bool monetary) {
    return ToScientific(text, DecimalCharOf(locale, monetary));
}

std::string ScientificToPlain(const std::string& text, char decimalChar, const std::locale* classifier) {
    const std::size_t mark = text.find_first_of(kExponentMarks);
    if (mark == npos) {
        return text;
    }
    const std::string exponentText = text.substr(mark + 1);
    const std::size_t signLength = IsAllPunct(exponentText, 0, 1, classifier) ? 1 : 0;
    // An empty range is not all digits, so a mark with nothing after it, as in "1e", raises too.
    if (!IsAllDigits(exponentText, signLength, npos, classifier)) {
        throw QelExceptBaseArg(kErrInvalidParameter, Here(kUnit), StrVector(text));
    }
    // strtol limits an exponent beyond the range of long, which has 32 bits on Windows, so the
    // 64-bit sums below cannot overflow there.
    const std::int64_t exponent = std::strtol(exponentText.c_str(), nullptr, 10);
    if (exponent == 0) {
        return text.substr(0, mark);
    }
    const NumberParts mantissa(text.substr(0, mark), decimalChar);
    std::string digits = mantissa.whole + mantissa.fraction;
    // Where the decimal character falls within `digits`. For the mantissa "1.25", whose digits are
    // "125", exponent -3 gives -2 and "0.00125", +1 gives 2 and "12.5", and +4 gives 5 and
    // "12500".
    const std::int64_t point = std::ssize(mantissa.whole) + exponent;
    const std::int64_t digitCount = std::ssize(digits);
    // The three cases mirror the three ways of building the result below and must change with
    // them. For "0.00125" the first gives 2 + 2 + 3 = 7.
    const std::int64_t unsignedLength = point <= 0           ? 2 - point + digitCount
                                        : point < digitCount ? digitCount + 1
                                                             : point;
    const std::int64_t length = std::ssize(mantissa.sign) + unsignedLength;
    if (length > static_cast<std::int64_t>(digits.max_size())) {
        // No string could hold the plain text: refuse it before asking for the memory.
        throw QelExceptBaseArg(kErrInvalidParameter, Here(kUnit), StrVector(text));
    }
    if (point <= 0) {
        return mantissa.sign + '0' + decimalChar + std::string(static_cast<std::size_t>(-point), '0') +
               digits;
    }
    // When the point falls right behind the last digit, the other branch leaves the digits as they
    // are, so no decimal character ends the text.
    if (point < std::ssize(digits)) {
        digits.insert(static_cast<std::size_t>(point), 1, decimalChar);
    } else {
        digits.resize(static_cast<std::size_t>(point), '0');
    }
    return mantissa.sign + digits;
}

std::string ScientificToPlain(const std::string& text, const std::locale* locale, bool monetary) {
    return ScientificToPlain(text, DecimalCharOf(locale, monetary));
}

std::string SplitAtDecimal(const std::string& text, std::string* fraction) {
    const std::size_t point = text.find(DecimalCharOf(nullptr, /*monetary=*/true));
    // Without a decimal character `point` is npos, and the whole text is returned.
    std::string whole = point == 0 ? "0" : text.substr(0, point);
    if (fraction) {
        *fraction = point == npos ? "" : text.substr(point + 1);
    }
    return whole;
}

double StrToDouble(const std::string& text, const std::string& decimalText, std::uint32_t* decimals) {
    return std::atof(ForRunTime(text, decimalText, decimals).c_str());
}

double StrToDouble(const std::string& text, const std::locale* locale, bool monetary,
                   std::uint32_t* decimals) {
    return StrToDouble(text, std::string(1, DecimalCharOf(locale, monetary)), decimals);
}

double StrToDouble(const std::string& text, std::uint16_t* consumed, const std::string& decimalText,
                   std::uint32_t* decimals) {
    const std::string readable = ForRunTime(text, decimalText, decimals);
    char* end = nullptr;
    // When no number starts the text, strtod leaves `end` at the beginning, so a count of 0 tells
    // this apart from a zero that was read.
    const double value = std::strtod(readable.c_str(), &end);
    *consumed = static_cast<std::uint16_t>(end - readable.c_str());
    return value;
}

double StrToDouble(const std::string& text, std::uint16_t* consumed, const std::locale* locale, bool monetary,
                   std::uint32_t* decimals) {
    return StrToDouble(text, consumed, std::string(1, DecimalCharOf(locale, monetary)), decimals);
}

}  // namespace qelutils
