#include "QelUtils/text/CodePages.h"

#include <windows.h>

#include "QelUtils/containers/QelBuf.h"
#include "QelUtils/system/MallocPtr.h"
#include "support/AnsiText.h"
#include "support/Errors.h"
#include "support/ImportPatch.h"

namespace qelutils {
namespace {

using namespace std::string_literals;

constexpr std::uint32_t kNoSuchCodePage = 12345;

/// Frees a block that a conversion handed out, and gives its `count` characters.
template <class Char>
std::basic_string<Char> Take(std::uint32_t count, Char* const& block) {
    const MallocPtr<Char> owner(block);
    return {block, count};
}

std::string Bytes(const QelBuf& buffer) {
    return {reinterpret_cast<const char*>(buffer.Data()), buffer.Length()};
}

TEST(CodePages, EveryFormConvertsBothWays) {
    const struct {
        std::wstring wide;
        std::string utf8;
    } cases[] = {
        {L"", ""},
        {L"B 123 ABC\x7F", "B 123 ABC\x7F"},
        {L"\u20AC", "\xE2\x82\xAC"},
        {L"Plain at first, then Rom\u00E2n", "Plain at first, then Rom\xC3\xA2n"},
    };
    for (const auto& [wide, utf8] : cases) {
        SCOPED_TRACE(utf8);
        const std::string ansi = Ansi(wide);
        EXPECT_EQ(AnsiToUtf8(ansi, true), utf8);
        EXPECT_EQ(Utf8ToAnsi(utf8, true), ansi);
        EXPECT_EQ(AnsiToWide(ansi, true), wide);
        EXPECT_EQ(WideToAnsi(wide, true), ansi);

        char* block = nullptr;
        wchar_t* wideBlock = nullptr;
        EXPECT_EQ(Take(AnsiToUtf8(ansi.c_str(), &block, true), block), utf8 + '\0');
        EXPECT_EQ(Take(Utf8ToAnsi(utf8.c_str(), &block, true), block), ansi + '\0');
        EXPECT_EQ(Take(WideToAnsi(wide.c_str(), &block, true), block), ansi + '\0');
        EXPECT_EQ(Take(AnsiToWide(ansi.c_str(), &wideBlock, true), wideBlock), wide + L'\0');

        std::string inPlace = ansi;
        EXPECT_TRUE(AnsiToUtf8(inPlace, inPlace, true));
        EXPECT_EQ(inPlace, utf8);
    }
}

TEST(CodePages, BuffersHoldTheTerminatorAndSurviveAFailure) {
    QelBuf buffer;
    EXPECT_TRUE(AnsiToUtf8(Ansi(L"\u00E2").c_str(), buffer, true));
    EXPECT_EQ(Bytes(buffer), "\xC3\xA2\0"s);
    EXPECT_TRUE(Utf8ToAnsi("\xC3\xA2", buffer, true));
    EXPECT_EQ(Bytes(buffer), Ansi(L"\u00E2") + '\0');
    EXPECT_TRUE(WideToAnsi(L"ab", buffer, true));
    EXPECT_EQ(Bytes(buffer), "ab\0"s);
    EXPECT_TRUE(AnsiToWide("ab", buffer, true));
    EXPECT_FALSE(AnsiToWide(nullptr, buffer, false));
    EXPECT_EQ(Bytes(buffer), "a\0b\0\0\0"s);
}

TEST(CodePages, AStringEndsAtItsFirstNul) {
    EXPECT_EQ(AnsiToUtf8("ab\0\xE2"s, true), "ab");
    EXPECT_EQ(Utf8ToAnsi("\xC3\xA2\0ab"s, true), Ansi(L"\u00E2"));
    EXPECT_EQ(WideToAnsi(L"ab\0c"s, true), "ab");
}

TEST(CodePages, ForeignAndMalformedCharactersAreSubstituted) {
    EXPECT_EQ(Utf8ToAnsi("a\xE4\xB8\xADz", true), "a?z");
    EXPECT_EQ(Utf8ToAnsi("a\xFFz", true), "a?z");
}

TEST(CodePages, AsciiIsConvertedWhereACodePageMovesIt) {
    constexpr std::uint32_t kEbcdic = 37;
    char* block = nullptr;
    EXPECT_EQ(Take(ConvertCodePage("A", CP_ACP, &block, kEbcdic, true), block), "\xC1\0"s);
    EXPECT_EQ(Take(ConvertCodePage("@", kEbcdic, &block, CP_UTF8, true), block), " \0"s);
}

int WINAPI FailWithoutErrorNumber(UINT, DWORD, const wchar_t*, int, char*, int, const char*, BOOL*) {
    SetLastError(ERROR_SUCCESS);
    return 0;
}

TEST(CodePages, AFailedNarrowConversionCopiesTheSource) {
    char* block = nullptr;
    EXPECT_EQ(Take(ConvertCodePage("a\xE2", kNoSuchCodePage, &block, CP_UTF8, true), block), "a\xE2\0"s);
    EXPECT_EQ(Take(ConvertCodePage("a\xE2", CP_ACP, &block, kNoSuchCodePage, false), block), "a\xE2\0"s);
    EXPECT_THAT([&] { ConvertCodePage("a", CP_ACP, &block, kNoSuchCodePage, true); },
                Raises<QelExceptSys>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(block, nullptr);

    // A failure without an error number is no error here, while the wide forms raise it all the same.
    const ImportPatch patch(GetModuleHandleA(nullptr), "WideCharToMultiByte", FailWithoutErrorNumber);
    EXPECT_EQ(Take(ConvertCodePage("a\xE2", CP_ACP, &block, CP_UTF8, true), block), "a\xE2\0"s);
    EXPECT_THAT([&] { WideToAnsi(L"a", &block, true); }, Raises<QelExceptSys>(ERROR_SUCCESS));
}

template <class Char, class Convert>
void ExpectFailure(Convert convert) {
    Char stale{};
    Char* block = &stale;
    EXPECT_EQ(convert(&block, false), 0u);
    EXPECT_EQ(block, nullptr);
    EXPECT_THAT([&] { convert(&block, true); }, Raises<QelExceptSys>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(convert(nullptr, true), 0u);
}

TEST(CodePages, OtherFailuresHandOutNothing) {
    ExpectFailure<wchar_t>([](wchar_t** out, bool raise) { return AnsiToWide(nullptr, out, raise); });
    ExpectFailure<char>([](char** out, bool raise) { return WideToAnsi(nullptr, out, raise); });
    ExpectFailure<char>([](char** out, bool raise) { return Utf8ToAnsi(nullptr, out, raise); });
    ExpectFailure<wchar_t>(
        [](wchar_t** out, bool raise) { return CodePageToWide("a", kNoSuchCodePage, out, raise); });
    ExpectFailure<char>(
        [](char** out, bool raise) { return WideToCodePage(L"a", out, kNoSuchCodePage, raise); });
}

}  // namespace
}  // namespace qelutils
