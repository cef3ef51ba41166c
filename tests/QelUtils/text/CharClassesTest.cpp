#include "QelUtils/text/CharClasses.h"

#include <utility>

#include "QelUtils/text/Fixtures.h"

namespace qelutils {
namespace {

TEST(CharClasses, EachMaskNamesItsClassWithAndWithoutAClassifier) {
    const std::string sample = "\x01\n Gg!a5";
    const std::pair<std::uint32_t, std::string> cases[] = {
        {1, "\n "}, {2, " Gg!a5"}, {4, "\x01\n"}, {8, "G"},       {16, "ga"},  {32, "Gga"},
        {64, "5"},  {96, "Gga5"},  {128, "!"},    {224, "Gg!a5"}, {256, "a5"},
    };
    for (const auto& [mask, members] : cases) {
        for (const char c : sample) {
            SCOPED_TRACE(testing::Message() << "mask " << mask << ", character " << int{c});
            const bool member = members.find(c) != npos;
            EXPECT_EQ(CharClassFunction(mask)(c) != 0, member);
            EXPECT_EQ(IsAllOfClass(mask, {&c, 1}), member);
            EXPECT_EQ(IsAllOfClass(mask, {&c, 1}, 0, npos, &std::locale::classic()), member);
        }
    }
}

TEST(CharClasses, AnUnknownMaskIsRefused) {
    for (const std::uint32_t mask : {0, 24, 512}) {
        EXPECT_EQ(CharClassFunction(mask), nullptr);
        EXPECT_THAT([=] { IsAllOfClass(mask, "a"); }, Raises(13));
        EXPECT_THAT([=] { FindAnyClass("a", {kClassLower, mask}); }, Raises(13));
    }
}

TEST(CharClasses, TheClassifierOrElseTheRunTimeDecides) {
    const std::locale classifier = OddLocale();
    EXPECT_TRUE(IsAllDigits("1x", 0, npos, &classifier));
    EXPECT_FALSE(IsAllDigits("1x"));

    EXPECT_FALSE(IsAllOfClass(kClassLower, "\xE2"));
    const RomanianRunTime romanian;
    EXPECT_TRUE(IsAllOfClass(kClassLower, "\xE2\xEE"));
}

TEST(CharClasses, WholeRangesAreTested) {
    EXPECT_TRUE(IsAllDigits("a123b", 1, 3));
    EXPECT_TRUE(IsAllPunct("+-"));
    EXPECT_TRUE(IsAllSpace(" \t"));
    EXPECT_FALSE(IsAllDigits(""));
    EXPECT_FALSE(IsAllDigits("12", 2));
    EXPECT_THAT([] { IsAllDigits("12", 3); }, Raises(10));

    EXPECT_TRUE(IsAllOfAnyClass({8, 16}, "AbC"));
    EXPECT_FALSE(IsAllOfAnyClass({8, 16}, "Ab1"));
    EXPECT_TRUE(IsAllOfAnyClass({}, ""));
    EXPECT_FALSE(IsAllOfAnyClass({}, "a"));
}

TEST(CharClasses, ASearchGivesThePositionAndTheRun) {
    const struct {
        const char* text;
        std::size_t pos, count;
        bool inClass;
        std::size_t found, run;
    } cases[] = {
        {"12ab3", 0, npos, false, 2, 2}, {"ab12", 0, npos, true, 2, 2}, {"1ab234", 1, 4, true, 3, 2},
        {"abc", 0, npos, true, npos, 0}, {"abc", 0, 2, true, 2, 0},
    };
    for (const auto& [text, pos, count, inClass, found, expectedRun] : cases) {
        std::size_t run = 99;
        EXPECT_EQ(FindClass(text, kClassDigit, pos, count, nullptr, inClass, &run), found) << text;
        EXPECT_EQ(run, expectedRun) << text;
    }
    EXPECT_EQ(FindAnyClass("A1 b", {kClassUpper, kClassDigit}, 0, npos, nullptr, false), 2u);
}

TEST(CharClasses, SplittingStopsAtTheEndOfTheRange) {
    Texts runs = {"old"};
    SplitByClass("a12b345c6", &runs, kClassDigit);
    EXPECT_EQ(runs, (Texts{"old", "12", "345", "6"}));
    SplitByClass("abc12b345c6", &runs, kClassDigit, 0, 8, nullptr, /*clearFirst=*/true);
    EXPECT_EQ(runs, (Texts{"12", "34"}));
}

}  // namespace
}  // namespace qelutils
