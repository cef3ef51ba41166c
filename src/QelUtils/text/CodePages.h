#pragma once

#include <cstdint>
#include <string>

class QelBuf;

// Conversion between the system code page ("ANSI"), UTF-8 and UTF-16 ("wide").
//
// A source is read up to its first NUL. Malformed input, or a character that the target lacks, is no failure:
// Windows substitutes. A failure raises QelExceptSys when `throwOnError` is set.

namespace qelutils {

/// These store a new block from malloc in `*out` and return the number of its characters, the terminator
/// included. A failure gives 0 and a null block. With a null `out` they do nothing and give 0.
std::uint32_t CodePageToWide(const char* src, std::uint32_t codePage, wchar_t** out, bool throwOnError);
std::uint32_t WideToCodePage(const wchar_t* src, char** out, std::uint32_t codePage, bool throwOnError);
std::uint32_t AnsiToWide(const char* src, wchar_t** out, bool throwOnError);
std::uint32_t WideToAnsi(const wchar_t* src, char** out, bool throwOnError);

/// The same between two narrow code pages, except that only a null source gives no block: a text that cannot
/// be converted is copied as it is. A source code page that Windows rejects never raises, nor does a failure
/// for which Windows gives no error number.
std::uint32_t ConvertCodePage(const char* src, std::uint32_t fromCodePage, char** out,
                              std::uint32_t toCodePage, bool throwOnError);
std::uint32_t Utf8ToAnsi(const char* src, char** out, bool throwOnError);
std::uint32_t AnsiToUtf8(const char* src, char** out, bool throwOnError);

/// These replace the buffer's bytes by the converted text and its terminator. A failure gives false and
/// leaves the buffer as it was.
bool Utf8ToAnsi(const char* src, QelBuf& out, bool throwOnError);
bool AnsiToUtf8(const char* src, QelBuf& out, bool throwOnError);
bool WideToAnsi(const wchar_t* src, QelBuf& out, bool throwOnError);
bool AnsiToWide(const char* src, QelBuf& out, bool throwOnError);

/// These replace `dst`, which may be `src` itself. A failure gives false and leaves `dst` as it was.
bool Utf8ToAnsi(const std::string& src, std::string& dst, bool throwOnError);
bool AnsiToUtf8(const std::string& src, std::string& dst, bool throwOnError);
bool WideToAnsi(const std::wstring& src, std::string& dst, bool throwOnError);
bool AnsiToWide(const std::string& src, std::wstring& dst, bool throwOnError);

/// These return the converted text; a failure gives the empty one.
std::string Utf8ToAnsi(const std::string& src, bool throwOnError);
std::string AnsiToUtf8(const std::string& src, bool throwOnError);
std::string WideToAnsi(const std::wstring& src, bool throwOnError);
std::wstring AnsiToWide(const std::string& src, bool throwOnError);

}  // namespace qelutils
