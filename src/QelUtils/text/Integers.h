#pragma once

#include <climits>
#include <cstdint>
#include <string>

// Integers as text, and texts as integers.

namespace qelutils {

/// Raises code 13 unless the radix is 2 to 36.
void CheckRadix(std::int16_t radix);

/// Stores in `out` what a conversion of the `_ltoa` family writes, and returns `out`. Raises as CheckRadix.
template <class T>
std::string& NumberToString(std::string& out, T value, std::int16_t radix, char* (*convert)(T, char*, int)) {
    CheckRadix(radix);
    char digits[sizeof(T) * CHAR_BIT + 1] = {};
    return out = convert(value, digits, radix);
}

/// The digits of a value, with small letters above 9. Only radix 10 has a minus sign; the others write a
/// negative value's bit pattern. A radix outside 2 to 36 raises code 13.
std::string IntToStr(std::int32_t value, std::int16_t radix = 10);
std::string Int64ToStr(std::int64_t value, std::int16_t radix = 10);
std::string UInt64ToStr(std::uint64_t value, std::int16_t radix = 10);

/// The same into `out`, which is returned.
std::string& LongToStr(std::string& out, std::int32_t value, std::int16_t radix = 10);
std::string& ULongToStr(std::string& out, std::uint32_t value, std::int16_t radix = 10);

/// The decimal number at the start of a text, as `atol` reads it: 0 when there is none.
std::int32_t StrToLong(const std::string& text);
std::int32_t StrToInt(const std::string& text);

/// The same as `strtol` and `strtoul` read it. `*consumed` receives the number of characters read.
std::int32_t StrToLong(const std::string& text, std::uint16_t* consumed);
std::int32_t StrToInt(const std::string& text, std::uint16_t* consumed);
std::uint32_t StrToULong(const std::string& text, std::uint16_t* consumed);
std::uint32_t StrToUInt(const std::string& text, std::uint16_t* consumed);

/// Read white space, one sign, then digits of base 16 or 8, modulo 2^32. A small letter ends the number.
std::uint32_t HexToLong(const char* text);
std::int32_t OctToLong(const char* text);

}  // namespace qelutils
