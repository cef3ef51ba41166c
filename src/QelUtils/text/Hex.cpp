#include "QelUtils/text/Hex.h"

#include <charconv>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "QelUtils/errors/Raise.h"

namespace qelutils {
namespace {

constexpr const char* kUnit = "QelUtils";
constexpr std::string_view kDigits = "0123456789ABCDEF";
constexpr std::string_view kPrefix = "0x";
constexpr int kBase = 16;
constexpr std::size_t kDigitsPerByte = 2;

void AppendDigits(std::string& text, std::uint8_t byte) {
    text += kDigits[byte / kBase];
    text += kDigits[byte % kBase];
}

/// The byte that one or two digits spell; nothing when a character is no digit.
std::optional<char> ByteOf(std::string_view digits) {
    std::uint8_t value = 0;
    const char* last = digits.data() + digits.size();
    if (std::from_chars(digits.data(), last, value, kBase).ptr != last) {
        return std::nullopt;
    }
    return static_cast<char>(value);
}

}  // namespace

void BytesToHex(const std::uint8_t* data, std::uint32_t length, std::string& out) {
    std::string text;
    text.reserve(length * kDigitsPerByte);
    for (const std::uint8_t byte : std::span(data, length)) {
        AppendDigits(text, byte);
    }
    out = std::move(text);
}

void BytesToHex(const QelBuf& data, std::string& out) {
    BytesToHex(data.Data(), data.Length(), out);
}

std::string StringToHex(const std::string& text) {
    std::string hex;
    BytesToHex(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), hex);
    return hex;
}

std::string ByteToHex(char byte, bool withPrefix) {
    std::string text(withPrefix ? kPrefix : "");
    AppendDigits(text, byte);
    return text;
}

void BytesToHexLines(const std::uint8_t* data, std::uint32_t length, std::string& out,
                     std::uint32_t lineWidth, const std::string& separator, std::uint32_t indent) {
    std::string text(indent, ' ');
    std::size_t lineStart = 0;
    for (const std::uint8_t byte : std::span(data, length)) {
        AppendDigits(text, byte);
        if (text.size() - lineStart + separator.size() + kDigitsPerByte > lineWidth) {
            text += "\r\n";
            lineStart = text.size();
            text.append(indent, ' ');
        } else {
            text += separator;
        }
    }
    out = std::move(text);
}

void BytesToHexLines(const QelBuf& data, std::string& out, std::uint32_t lineWidth,
                     const std::string& separator, std::uint32_t indent) {
    BytesToHexLines(data.Data(), data.Length(), out, lineWidth, separator, indent);
}

bool IsHexDigit(char c) {
    return ByteOf({&c, 1}).has_value();
}

char HexToChar(const char* text, bool throwOnError) {
    std::string_view rest = text ? text : "";
    if (rest.starts_with(kPrefix)) {
        rest.remove_prefix(kPrefix.size());
    }
    char result = 0;
    while (!rest.empty() && IsHexDigit(rest.front())) {
        const std::string_view pair = rest.substr(0, kDigitsPerByte);
        const std::optional<char> byte = ByteOf(pair);
        if (!byte) {
            if (throwOnError) {
                throw QelExceptBaseArg(kErrInvalidData, Here(kUnit), StrVector(std::string(rest.substr(1))));
            }
            return 0;
        }
        result = *byte;
        rest.remove_prefix(pair.size());
    }
    return result;
}

char HexToChar(const std::string& text, bool throwOnError) {
    return HexToChar(text.c_str(), throwOnError);
}

std::string HexToString(const std::string& hex, const std::string& separators) {
    const std::string skipped = separators + "\r\n \t";
    std::string bytes;
    for (auto pos = hex.find_first_not_of(skipped); pos != std::string::npos;
         pos = hex.find_first_not_of(skipped, pos + kDigitsPerByte)) {
        const std::string_view pair = std::string_view(hex).substr(pos, kDigitsPerByte);
        const std::optional<char> byte = ByteOf(pair);
        if (!byte || pair.size() != kDigitsPerByte || skipped.find(pair.back()) != std::string::npos) {
            throw QelExceptBase(kErrInvalidData, Here(kUnit));
        }
        bytes += *byte;
    }
    return bytes;
}

void HexToBytes(const std::string& hex, QelBuf& out, const std::string& separators) {
    if (!hex.empty()) {
        const std::string bytes = HexToString(hex, separators);
        out.Assign(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    }
}

void HexToBytes(const std::string& hex, std::uint8_t** data, std::uint32_t* length,
                const std::string& separators) {
    QelBuf bytes;
    HexToBytes(hex, bytes, separators);
    bytes.Detach(data, length);
}

}  // namespace qelutils
