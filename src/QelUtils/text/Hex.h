#pragma once

#include <cstdint>
#include <string>

#include "QelUtils/containers/QelBuf.h"

namespace qelutils {

/// Two capital hex digits for each byte, with nothing between them.
void BytesToHex(const std::uint8_t* data, std::uint32_t length, std::string& out);
void BytesToHex(const QelBuf& data, std::string& out);
std::string StringToHex(const std::string& text);
/// The prefix is "0x".
std::string ByteToHex(char byte, bool withPrefix);

/// The bytes' digits in lines that start with `indent` spaces, which count towards `lineWidth`. Every byte,
/// the last one too, is followed by `separator`, or by "\r\n" and the indent where another would not fit on
/// the line.
void BytesToHexLines(const std::uint8_t* data, std::uint32_t length, std::string& out,
                     std::uint32_t lineWidth, const std::string& separator, std::uint32_t indent);
void BytesToHexLines(const QelBuf& data, std::string& out, std::uint32_t lineWidth,
                     const std::string& separator, std::uint32_t indent);

/// Capital and small letters count alike, here and in all the readers below.
bool IsHexDigit(char c);

/// Reads pairs of digits after an optional "0x", up to a pair that starts with no digit, and gives the last
/// pair's value; 0 when there is none. One digit at the very end counts as a pair. A pair whose second
/// character is no digit gives 0, or with `throwOnError` raises kErrInvalidData.
char HexToChar(const char* text, bool throwOnError);
char HexToChar(const std::string& text, bool throwOnError);

/// The bytes of pairs of digits, between which may stand spaces, tabs, line ends and any of `separators`.
/// Anything else, and half a pair, raises kErrInvalidData. Both that and an empty `hex` leave `out` as it
/// was.
void HexToBytes(const std::string& hex, QelBuf& out, const std::string& separators);
/// The same into a new block, which the caller frees; null when there are no bytes.
void HexToBytes(const std::string& hex, std::uint8_t** data, std::uint32_t* length,
                const std::string& separators);
std::string HexToString(const std::string& hex, const std::string& separators);

}  // namespace qelutils
