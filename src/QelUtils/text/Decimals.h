#pragma once

#include <concepts>
#include <cstdint>
#include <locale>
#include <string>

// Decimal numbers as text, and texts as decimal numbers.
//
// The forms with a `locale` use its decimal character, the one for money when `monetary` is set. A null
// locale is the global standard one, which is not the C run time's.

namespace qelutils {

/// As a number of decimals: as many as the number needs.
inline constexpr std::int32_t kAllDecimals = -1;

/// The value in plain notation, rounded and padded to `decimals`. A value below 1 keeps that many significant
/// digits instead, so 0.002 with 2 decimals is "0.002". Raises code 10 for more than 15 digits in all and for
/// plus infinity, and code 11 for minus infinity.
std::string ToString(double value, std::int32_t decimals, char decimalChar);
std::string ToString(double value, std::int32_t decimals, const std::locale* locale, bool monetary);
/// ToString with the global locale's decimal character for numbers.
std::string DoubleToStr(double value, std::int32_t precision);

/// Pads a number's text with zeros to `decimals`; surplus decimals stay. With 0 the fraction is cut off
/// unrounded, and with kAllDecimals only a decimal character that ends the text is.
std::string FormatDecimals(const std::string& text, std::int32_t decimals, char decimalChar);
std::string FormatDecimals(const std::string& text, std::int32_t decimals, const std::locale* locale,
                           bool monetary);
/// The same with the global locale's decimal character for money.
std::string FormatDecimals(const std::string& text, std::int32_t decimals);

/// Turns "12.5" into "1.25e+1"; a text with an exponent stays as it is. Raises code 13 for an empty text, and
/// for a decimal character without digits alone on both sides, as `classifier` or the C run time sees them.
std::string ToScientific(const std::string& text, char decimalChar, const std::locale* classifier = nullptr);
std::string ToScientific(const std::string& text, const std::locale* locale, bool monetary);

/// Turns "1.25e+1" into "12.5"; a text without an exponent stays as it is. A malformed one raises code 13,
/// and so does one whose plain text would be longer than any string can be.
std::string ScientificToPlain(const std::string& text, char decimalChar,
                              const std::locale* classifier = nullptr);
std::string ScientificToPlain(const std::string& text, const std::locale* locale, bool monetary);

/// The text before the global locale's decimal character for money, or "0" when the text starts with that.
/// `fraction`, unless null, receives the text after it.
std::string SplitAtDecimal(const std::string& text, std::string* fraction);

/// The number at the start of a text whose decimal separator is `decimalText`; 0 when there is none.
/// `decimals`, unless null, receives the number of characters after the first separator.
double StrToDouble(const std::string& text, const std::string& decimalText, std::uint32_t* decimals);
double StrToDouble(const std::string& text, const std::locale* locale, bool monetary,
                   std::uint32_t* decimals);

/// The same, and `*consumed` receives the number of characters read, a separator counting as one.
double StrToDouble(const std::string& text, std::uint16_t* consumed, const std::string& decimalText,
                   std::uint32_t* decimals);
double StrToDouble(const std::string& text, std::uint16_t* consumed, const std::locale* locale, bool monetary,
                   std::uint32_t* decimals);

/// The same with the global locale. Templates, so that a separator such as "," cannot turn into `monetary`.
template <std::same_as<bool> Flag>
double StrToDouble(const std::string& text, Flag monetary, std::uint32_t* decimals) {
    return StrToDouble(text, static_cast<const std::locale*>(nullptr), monetary, decimals);
}

template <std::same_as<bool> Flag>
double StrToDouble(const std::string& text, std::uint16_t* consumed, Flag monetary, std::uint32_t* decimals) {
    return StrToDouble(text, consumed, nullptr, monetary, decimals);
}

}  // namespace qelutils
