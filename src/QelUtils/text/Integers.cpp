#include "QelUtils/text/Integers.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

#include "QelUtils/errors/Raise.h"

namespace qelutils {
namespace {

constexpr std::int16_t kLowestRadix = 2;
constexpr std::int16_t kHighestRadix = 36;

template <class T>
std::string Written(T value, std::int16_t radix, char* (*convert)(T, char*, int)) {
    std::string text;
    NumberToString(text, value, radix, convert);
    return text;
}

template <class T>
T ReadDecimal(const std::string& text, std::uint16_t* consumed, T (*read)(const char*, char**, int)) {
    char* end = nullptr;
    const T value = read(text.c_str(), &end, 10);
    *consumed = static_cast<std::uint16_t>(end - text.c_str());
    return value;
}

/// Reads a number in the base that has exactly these digits.
std::uint32_t ReadDigits(const char* text, std::string_view digits) {
    while (std::isspace(static_cast<unsigned char>(*text))) {
        ++text;
    }
    const bool negative = *text == '-';
    if (negative || *text == '+') {
        ++text;
    }
    std::uint32_t value = 0;
    for (std::size_t digit; (digit = digits.find(*text)) != std::string_view::npos; ++text) {
        value = value * digits.size() + digit;
    }
    return negative ? -value : value;
}

}  // namespace

void CheckRadix(std::int16_t radix) {
    if (radix < kLowestRadix || radix > kHighestRadix) {
        throw QelExceptBaseArg(kErrInvalidParameter, Here("QelUtils"), StrVector("radix") << radix);
    }
}

std::string IntToStr(std::int32_t value, std::int16_t radix) {
    return Written(value, radix, _itoa);
}

std::string Int64ToStr(std::int64_t value, std::int16_t radix) {
    return Written(value, radix, _i64toa);
}

std::string UInt64ToStr(std::uint64_t value, std::int16_t radix) {
    return Written(value, radix, _ui64toa);
}

std::string& LongToStr(std::string& out, std::int32_t value, std::int16_t radix) {
    return NumberToString<long>(out, value, radix, _ltoa);
}

std::string& ULongToStr(std::string& out, std::uint32_t value, std::int16_t radix) {
    return NumberToString<unsigned long>(out, value, radix, _ultoa);
}

std::int32_t StrToLong(const std::string& text) {
    return std::atol(text.c_str());
}

std::int32_t StrToInt(const std::string& text) {
    return std::atoi(text.c_str());
}

std::int32_t StrToLong(const std::string& text, std::uint16_t* consumed) {
    return ReadDecimal(text, consumed, std::strtol);
}

std::int32_t StrToInt(const std::string& text, std::uint16_t* consumed) {
    return StrToLong(text, consumed);
}

std::uint32_t StrToULong(const std::string& text, std::uint16_t* consumed) {
    return ReadDecimal(text, consumed, std::strtoul);
}

std::uint32_t StrToUInt(const std::string& text, std::uint16_t* consumed) {
    return StrToULong(text, consumed);
}

std::uint32_t HexToLong(const char* text) {
    return ReadDigits(text, "0123456789ABCDEF");
}

std::int32_t OctToLong(const char* text) {
    return static_cast<std::int32_t>(ReadDigits(text, "01234567"));
}

}  // namespace qelutils
