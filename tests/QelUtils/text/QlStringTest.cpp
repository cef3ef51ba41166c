#include "QelUtils/text/QlString.h"

#include <utility>

#include "QelUtils/text/Fixtures.h"

namespace {

using namespace std::string_literals;

constexpr std::size_t npos = std::string::npos;

/// The bare text, so that a check does not depend on the class's own comparison.
std::string Text(const std::string& text) {
    return text;
}

class QlString : public testing::Test {
protected:
    const std::locale odd = OddLocale();
};

TEST_F(QlString, OnlyACopyOfAnotherTakesItsLocaleAndStopsAtNul) {
    const qlString source(&odd, "a\0b"s);
    EXPECT_EQ(source.size(), 3u);
    EXPECT_EQ(Text(qlString(source)), "a");
    EXPECT_EQ(qlString(source).GetLocale(), odd);

    qlString text;
    EXPECT_EQ(Text(text = source), "a");
    EXPECT_EQ(Text(text = "c\0d"s), "c\0d"s);
    EXPECT_EQ(Text(text = std::as_const(text)), "c\0d"s);
    EXPECT_EQ(Text(text = "e"), "e");
    EXPECT_EQ(Text(text = true), "\x01");
    EXPECT_EQ(text.GetLocale(), odd);

    text = qlString('\0');
    EXPECT_EQ(text.Imbue(odd), std::locale());
    EXPECT_EQ(text.GetLocale(), odd);
    text.SetLocale(nullptr);
    EXPECT_EQ(text.GetLocale(), std::locale());
    EXPECT_EQ(qlString('\0').size(), 1u);
}

TEST_F(QlString, WritesNumbers) {
    EXPECT_EQ(Text(qlString(nullptr, short{-1}, 16)), "ffffffff");
    EXPECT_EQ(Text(qlString(nullptr, std::uint16_t{65535}, 16)), "ffff");
    EXPECT_EQ(Text(qlString(nullptr, -5L, 10)), "-5");
    EXPECT_EQ(Text(qlString(nullptr, 4294967295u, 10)), "4294967295");
    EXPECT_EQ(Text(qlString(nullptr, 2.5, 2)), "2.50");
    EXPECT_EQ(Text(qlString(&odd, 2.5, 2)), "2,50");

    qlString text(&odd, '=');
    ((((((text += short{-3}) += ' ') += UINT64_MAX) += " ") += 0.5) += " "s) += qlString('\0');
    EXPECT_EQ(Text(text), "=-3 18446744073709551615 0.5 \0"s);
}

TEST_F(QlString, FormatsEvenFromItsOwnText) {
    qlString text(&odd, "old");
    EXPECT_EQ(Text(text.Format("%d", 7)), "7");
    EXPECT_EQ(Text(text.FormatAppend("-%s", text.c_str())), "7-7");
    EXPECT_EQ(Text(text.Format("%5000s", text.c_str())), std::string(4997, ' ') + "7-7");
    EXPECT_EQ(text.GetLocale(), odd);
}

TEST_F(QlString, ChangesCaseByItsLocaleOrByTheRunTime) {
    qlString text(&odd, "aba");
    EXPECT_EQ(Text(text.Upper(true)), "#b#");
    EXPECT_EQ(Text(text.Upper(1, npos, false)), "aBA");
    EXPECT_EQ(Text(text.ToUpper(1, 9, true)), "ab#");
    EXPECT_EQ(Text(text.ToUpper(false)), "AB#");
    EXPECT_EQ(Text(text.Lower(0, npos, true)), "ABa");
    EXPECT_EQ(Text(text.ToLower(1, npos, false)), "Ab#");

    std::string plain = "aaa";
    EXPECT_EQ(qlString::UpperCopy(plain, 1, 1, odd), "a#a");
    EXPECT_EQ(qlString::LowerCopy("###", 1, 9, odd), "#aa");
    EXPECT_EQ(qlString::ToUpperC(plain, 1, 9), "aAA");
    EXPECT_EQ(qlString::LowerCopyC(plain, 2, npos), "aAa");
    EXPECT_EQ(qlString::ToUpperChar('a', odd), '#');
    EXPECT_EQ(qlString::ToLowerChar('#', odd), 'a');
}

TEST_F(QlString, ChecksTheRangeOfACaseChange) {
    qlString text("ab"s);
    EXPECT_EQ(Text(text.ToUpper(3, 0, false).ToLower(3, 0, false)), "ab");
    const auto beyondTheEnd = RaisesWith(10, {"ab", "\r\npos, size: ", "3", "2"});
    EXPECT_THAT([&] { text.ToUpper(3, 1, false); }, beyondTheEnd);
    EXPECT_THAT([&] { qlString::ToUpperC(text, 3, 1); }, beyondTheEnd);
    EXPECT_THAT([&] { qlString::LowerCopyC(text, 3, 1); }, beyondTheEnd);
    EXPECT_THAT([&] { qlString::UpperCopy(text, 3, 1, odd); }, beyondTheEnd);
    EXPECT_THAT([&] { qlString::LowerCopy(text, 3, 1, odd); }, beyondTheEnd);

    char* const first = text.data();
    EXPECT_THAT([&] { text.ToLower(first, first + 3, true); }, RaisesWith(10, {"endIt > end()"}));
    EXPECT_THAT([&] { qlString::ToUpperRange(first + 1, first); }, Raises(10));
    EXPECT_THAT([&] { qlString::ToLowerRange(first + 1, first, odd); }, Raises(10));
}

TEST_F(QlString, Trims) {
    const qlString text(&odd, "ababaxbaab");
    EXPECT_EQ(Text(text.TrimLeftCopy('a')), "babaxbaab");
    EXPECT_EQ(Text(text.TrimRightCopy('b')), "ababaxbaa");
    EXPECT_EQ(Text(text.TrimCopy("ab")), "axba");
    EXPECT_EQ(Text(text.TrimLeftAnyOfCopy("ab")), "xbaab");
    EXPECT_EQ(Text(text.TrimRightAnyOfCopy("ab")), "ababax");
    EXPECT_EQ(Text(text.TrimAnyOfCopy("ab")), "x");
    EXPECT_EQ(Text(text.TrimCopy(Texts{"a", "b"})), "x");
    EXPECT_EQ(Text(text.TrimLeftCopy(Texts{"ab", "a"})), "xbaab");
    EXPECT_EQ(Text(text.TrimCopy(Texts{""})), Text(text));
    EXPECT_EQ(text.TrimCopy('a').GetLocale(), odd);
}

TEST_F(QlString, CountsAndSearches) {
    const qlString text(&odd, "aaaa #b ab");
    EXPECT_EQ(text.Count('a'), 5);
    EXPECT_EQ(text.Count("aa"), 2);
    EXPECT_EQ(text.Find("ab", 0, false), 8u);
    EXPECT_EQ(text.Find("ab", 0, true), 5u);
    EXPECT_EQ(text.RFind("#b", npos, false), 5u);
    EXPECT_EQ(text.RFind("#b", npos, true), 8u);
    EXPECT_EQ(text.FindWord("b", 0, npos), 6u);
    EXPECT_EQ(text.RFindWord("b", npos, npos), 6u);
}

TEST_F(QlString, ReplacesWithinARangeAndKeepsTheRest) {
    const qlString text("aXa-aXa"s);
    EXPECT_EQ(Text(text.Replaced("a", "bb", 0, npos, false)), "bbXbb-bbXbb");
    EXPECT_EQ(Text(text.ReplaceCopy("x", "y", 0, npos, true)), "aya-aya");
    EXPECT_EQ(Text(text.ReplaceCopy("aX", "", 1, 4, false)), "aXa-aXa");
    EXPECT_EQ(Text(text.RemoveCopy("a", 1, 4)), "aX-Xa");
    EXPECT_EQ(Text(text.RemoveCopy("", 99, 1)), "aXa-aXa");
    EXPECT_THAT([&] { text.RemoveCopy("a", 8, 1); }, Raises(10));

    qlString own(&odd, "a\0#-"s);
    EXPECT_EQ(Text(own.Replace("a", "z", 0, npos, true).Remove("-", 0, npos)), "z\0z"s);
    EXPECT_EQ(own.GetLocale(), odd);
}

TEST_F(QlString, ReplacesBackwardsFromAPosition) {
    qlString text("aaa-aaa"s);
    EXPECT_EQ(qlString::ReplacedReverse(text, "aa", "xy", npos, npos), "axy-axy");
    EXPECT_EQ(Text(text.ReplaceReverseCopy("A-", "xy", npos, npos, true)), "aaxyaaa");
    EXPECT_EQ(Text(text.RemoveReverseCopy("a", 5, 3)), "aa-aa");
    EXPECT_THAT([&] { text.RemoveReverse("a", 8, 1); }, Raises(10));
    EXPECT_EQ(Text(text.RemoveReverse("aa", 5, npos)), "a-aaa");
}

TEST_F(QlString, DoesNotReplaceSingleCharacters) {
    qlString text('a');
    EXPECT_THAT([&] { text.Replace('a', 'b', 0, 1, 1, false); }, Raises(5));
    EXPECT_THAT([&] { text.ReplaceCopy('a', 'b', 0, 1, 1, false); }, Raises(5));
    EXPECT_THAT([&] { text.ReplaceReverse('a', 'b', 0, 1, 1, false); }, Raises(5));
    EXPECT_THAT([&] { text.ReplaceReverseCopy('a', 'b', 0, 1, 1, false); }, Raises(5));
}

TEST_F(QlString, ComparesByItsLocaleAndOnlyWithItsLike) {
    const qlString byLength(&odd, "zz");
    EXPECT_TRUE(byLength == qlString(&odd, "aa"));
    EXPECT_TRUE(byLength < qlString(&odd, "aaa"));
    EXPECT_TRUE(byLength == "aa" && byLength < "aaa"s && byLength > ""s);
    EXPECT_FALSE(byLength != "aa"s || "aa"s != byLength);

    const qlString plain("zz"s);
    EXPECT_TRUE(plain > "aaa"s);
    EXPECT_FALSE(plain == byLength);
    EXPECT_THAT([&] { return plain < byLength; },
                RaisesWith(4, {"value1.locale: ", "C", "  value2.locale: ", "*"}));
}

}  // namespace
