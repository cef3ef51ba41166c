#include "QelUtils/text/Fixtures.h"
#include "QelUtils/text/LetterCase.h"
#include "QelUtils/text/Replace.h"
#include "QelUtils/text/Split.h"
#include "QelUtils/text/Trim.h"

namespace qelutils {
namespace {

using namespace std::string_literals;

TEST(LetterCase, ChangesARange) {
    char text[] = "abc";
    EXPECT_STREQ(ToUpper(text, 1, npos), "aBC");
    EXPECT_EQ(ToLower(text, 0, 2), text);
    EXPECT_STREQ(text, "abC");
    EXPECT_EQ(ToUpper(static_cast<char*>(nullptr)), nullptr);
    EXPECT_THAT([&] { ToUpper(text, 4, 1); }, Raises(10));
    EXPECT_EQ(ToLower("ABC"s, 1, 1), "AbC");
}

TEST(LetterCase, FollowsTheRunTimeAndNotAGivenLocale) {
    EXPECT_EQ(ToUpper("a\xE2"s, OddLocale()), "A\xE2");
    EXPECT_EQ(ToLower("#B"s, OddLocale()), "#b");
    const RomanianRunTime romanian;
    EXPECT_EQ(ToUpper("a\xE2"s), "A\xC2");
}

TEST(Replace, TouchesOnlyTheRange) {
    EXPECT_EQ(ReplaceAll("a-b-c", "-", "+"), "a+b+c");
    EXPECT_EQ(ReplaceAll("a-b-c", "-", "+", 0, 2), "a+b-c");
    EXPECT_EQ(ReplaceAll("ababab", "ab", "X", 1, 4), "abXab");
    EXPECT_EQ(ReplaceAll("aaa", "aa", "aaa"), "aaaa");
    EXPECT_EQ(ReplaceAll("ab", "", "x", 9), "ab");
    EXPECT_EQ(ReplaceAll("ab", "a", "a", 9), "ab");
    EXPECT_THAT([] { ReplaceAll("ab", "a", "b", 3); }, Raises(10));

    EXPECT_EQ(RemoveChars("a-b-c", "-", 0, 3), "ab-c");
    EXPECT_EQ(RemoveChars("-a+b-", "+-", 1), "-ab");
    EXPECT_THAT([] { RemoveChars("ab", "a", 3); }, Raises(10));
}

TEST(Replace, TabsReachTheNextColumn) {
    EXPECT_EQ(ExpandTabs("a\tbcde\tf", 4), "a   bcde    f");
    EXPECT_EQ(ExpandTabs("xxa\tbyy", 4, 2, 5), "a   b");
    EXPECT_EQ(ExpandTabs("abc", 4, 2, 1), "");
    EXPECT_EQ(ExpandTabsLines("a\tb\r\n\r\n\tc", 4, "\r\n"), "a   b\r\n\r\n    c");
    EXPECT_EQ(ExpandTabsLines("a\n", 4, "\n"), "a\n");
    EXPECT_THAT([] { ExpandTabs("\t", 0); }, Raises(13));
    EXPECT_THAT([] { ExpandTabsLines("\t", 0, "\n"); }, Raises(13));
    EXPECT_THAT([] { ExpandTabsLines("a", 4, ""); }, Raises(13));
}

TEST(Trim, RemovesCharactersSetsAndPieces) {
    EXPECT_EQ(TrimLeft("--a-b-", '-'), "a-b-");
    EXPECT_EQ(TrimRight("-a-b--", '-'), "-a-b");
    EXPECT_EQ(Trim("-a-b--", '-'), "a-b");
    EXPECT_EQ(TrimLeft("---", '-'), "");
    EXPECT_EQ(TrimRight("   ", " "), "");
    EXPECT_EQ(Trim("baxba", "ab"), "x");
    EXPECT_EQ(Trim(" a ", ""), " a ");
    EXPECT_EQ(TrimPiece("abab x abab", "ab"), " x ");
    EXPECT_EQ(TrimPiece("ababa", "aba"), "ba");
    EXPECT_EQ(TrimPiece("ab", ""), "ab");
}

template <class Separator>
Texts Items(std::string_view text, Separator separator, std::size_t maxLength = 0) {
    Texts items;
    EXPECT_TRUE(Split(text, items, separator, false, maxLength));
    return items;
}

TEST(Split, KeepsEmptyItemsAndAppends) {
    EXPECT_EQ(Items("a,,b,", ','), (Texts{"a", "", "b", ""}));
    EXPECT_EQ(Items("a::b:c", "::"), (Texts{"a", "b:c"}));
    EXPECT_EQ(Items("a,b", ""), (Texts{"a,b"}));
    EXPECT_EQ(Items("a\0b"s, '\0'), (Texts{"a\0b"s}));

    Texts list = {"a,b"};
    EXPECT_FALSE(Split("", list, ','));
    EXPECT_TRUE(Split(list[0], list, ',', /*upper=*/true));
    EXPECT_EQ(list, (Texts{"a,b", "A", "B"}));
}

TEST(Split, WrapsLongItemsAtASpaceNearTheLimit) {
    EXPECT_EQ(Items("123456789 abcde,x", ',', 10), (Texts{"123456789", "abcde", "x"}));
    EXPECT_EQ(Items("12345678 abcde", ',', 10), (Texts{"12345678", "abcde"}));
    EXPECT_EQ(Items("1234567 abcde", ',', 10), (Texts{"1234567 ab", "cde"}));
    EXPECT_EQ(Items("1234567 abcde", ",", 10), (Texts{"1234567", "abcde"}));
    EXPECT_EQ(Items("123456 abcde", ",", 10), (Texts{"123456 abc", "de"}));
    EXPECT_EQ(Items("123 abcd", ",", 5), (Texts{"123", "abcd"}));
    EXPECT_EQ(Items("abcdefg", ',', 3), (Texts{"abc", "def", "g"}));
    EXPECT_EQ(Items("abc\t d", ',', 3), (Texts{"abc", " d"}));
    EXPECT_EQ(Items("abc\t d", ",", 3), (Texts{"abc", "d"}));
    EXPECT_EQ(Items("abc \t", ",", 3), (Texts{"abc", ""}));
}

}  // namespace
}  // namespace qelutils
