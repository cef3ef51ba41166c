#include "QelUtils/text/CodePages.h"

#include <windows.h>

#include <optional>
#include <string_view>

#include "QelUtils/errors/Raise.h"
#include "QelUtils/system/MallocPtr.h"

namespace qelutils {
namespace {

constexpr const char* kUnit = "QelWinUtils";
constexpr int kUpToTerminator = -1;
constexpr unsigned char kLastAscii = 0x7F;

/// Asks `convert(buffer, size)` for the size of its result, then has it fill `out`.
template <class Char, class Convert>
bool ConvertInto(std::basic_string<Char>& out, bool throwOnError, Convert convert) {
    const int size = convert(nullptr, 0);
    if (size <= 0) {
        ReportLastError(throwOnError, kUnit);
        return false;
    }
    out.resize(size - 1);  // The converted terminator lands on the string's own.
    convert(out.data(), size);
    return true;
}

bool Widen(const char* src, std::uint32_t codePage, std::wstring& out, bool throwOnError) {
    return ConvertInto(out, throwOnError, [=](wchar_t* buffer, int size) {
        return MultiByteToWideChar(codePage, 0, src, kUpToTerminator, buffer, size);
    });
}

bool Narrow(const wchar_t* src, std::uint32_t codePage, std::string& out, bool throwOnError) {
    return ConvertInto(out, throwOnError, [=](char* buffer, int size) {
        return WideCharToMultiByte(codePage, 0, src, kUpToTerminator, buffer, size, nullptr, nullptr);
    });
}

bool ExtendsAscii(std::uint32_t codePage) {
    return codePage == CP_ACP || codePage == CP_UTF8;
}

/// The whole text if it is pure ASCII.
std::optional<std::string_view> AsAscii(const char* text) {
    const char* end = text;
    for (; *end != '\0'; ++end) {
        if (static_cast<unsigned char>(*end) > kLastAscii) {
            return std::nullopt;
        }
    }
    return std::string_view(text, end);
}

/// The text in the target code page: a view of `src` itself where it stays as it is, else of `storage`.
/// Every string of every message passes here, and most are ASCII, which costs one scan and no system call.
std::string_view Recode(const char* src, std::uint32_t from, std::uint32_t to, std::string& storage,
                        bool throwOnError) {
    if (ExtendsAscii(from) && ExtendsAscii(to)) {
        if (const auto ascii = AsAscii(src)) {
            return *ascii;
        }
    }
    std::wstring wide;
    if (Widen(src, from, wide, /*throwOnError=*/false)) {
        if (Narrow(wide.c_str(), to, storage, /*throwOnError=*/false)) {
            return storage;
        }
        // A failure without an error number has nothing to report: the copy of the source stands.
        if (GetLastError() != ERROR_SUCCESS) {
            ReportLastError(throwOnError, kUnit);
        }
    }
    return src;
}

bool RecodeString(const std::string& src, std::uint32_t from, std::uint32_t to, std::string& dst,
                  bool throwOnError) {
    std::string storage;
    dst = Recode(src.c_str(), from, to, storage, throwOnError);
    return true;
}

/// Copies a text into a new block for the caller, and counts its characters with the terminator.
template <class Char>
std::uint32_t HandOut(std::basic_string_view<Char> text, Char** out) {
    const std::size_t count = text.size() + 1;
    *out = AllocateBlock<Char>(count * sizeof(Char)).release();
    (*out)[text.copy(*out, text.size())] = Char{};
    return count;
}

}  // namespace

std::uint32_t CodePageToWide(const char* src, std::uint32_t codePage, wchar_t** out, bool throwOnError) {
    if (!out) {
        return 0;
    }
    *out = nullptr;
    std::wstring wide;
    return Widen(src, codePage, wide, throwOnError) ? HandOut<wchar_t>(wide, out) : 0;
}

std::uint32_t WideToCodePage(const wchar_t* src, char** out, std::uint32_t codePage, bool throwOnError) {
    if (!out) {
        return 0;
    }
    *out = nullptr;
    std::string narrow;
    return Narrow(src, codePage, narrow, throwOnError) ? HandOut<char>(narrow, out) : 0;
}

std::uint32_t AnsiToWide(const char* src, wchar_t** out, bool throwOnError) {
    return CodePageToWide(src, CP_ACP, out, throwOnError);
}

std::uint32_t WideToAnsi(const wchar_t* src, char** out, bool throwOnError) {
    return WideToCodePage(src, out, CP_ACP, throwOnError);
}

std::uint32_t ConvertCodePage(const char* src, std::uint32_t fromCodePage, char** out,
                              std::uint32_t toCodePage, bool throwOnError) {
    if (!out) {
        return 0;
    }
    *out = nullptr;
    if (!src) {
        SetLastError(ERROR_INVALID_PARAMETER);
        ReportLastError(throwOnError, kUnit);
        return 0;
    }
    std::string storage;
    return HandOut(Recode(src, fromCodePage, toCodePage, storage, throwOnError), out);
}

std::uint32_t Utf8ToAnsi(const char* src, char** out, bool throwOnError) {
    return ConvertCodePage(src, CP_UTF8, out, CP_ACP, throwOnError);
}

std::uint32_t AnsiToUtf8(const char* src, char** out, bool throwOnError) {
    return ConvertCodePage(src, CP_ACP, out, CP_UTF8, throwOnError);
}

bool Utf8ToAnsi(const std::string& src, std::string& dst, bool throwOnError) {
    return RecodeString(src, CP_UTF8, CP_ACP, dst, throwOnError);
}

bool AnsiToUtf8(const std::string& src, std::string& dst, bool throwOnError) {
    return RecodeString(src, CP_ACP, CP_UTF8, dst, throwOnError);
}

bool WideToAnsi(const std::wstring& src, std::string& dst, bool throwOnError) {
    return Narrow(src.c_str(), CP_ACP, dst, throwOnError);
}

bool AnsiToWide(const std::string& src, std::wstring& dst, bool throwOnError) {
    return Widen(src.c_str(), CP_ACP, dst, throwOnError);
}

std::string Utf8ToAnsi(const std::string& src, bool throwOnError) {
    std::string ansi;
    Utf8ToAnsi(src, ansi, throwOnError);
    return ansi;
}

std::string AnsiToUtf8(const std::string& src, bool throwOnError) {
    std::string utf8;
    AnsiToUtf8(src, utf8, throwOnError);
    return utf8;
}

std::string WideToAnsi(const std::wstring& src, bool throwOnError) {
    std::string ansi;
    WideToAnsi(src, ansi, throwOnError);
    return ansi;
}

std::wstring AnsiToWide(const std::string& src, bool throwOnError) {
    std::wstring wide;
    AnsiToWide(src, wide, throwOnError);
    return wide;
}

}  // namespace qelutils
