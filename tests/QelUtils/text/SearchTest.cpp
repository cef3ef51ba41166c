#include "QelUtils/text/Search.h"

#include "QelUtils/text/Fixtures.h"
#include "QelUtils/text/LetterCase.h"
#include "QelUtils/text/Wildcards.h"

namespace qelutils {
namespace {

TEST(Ranges, AreCutToTheText) {
    const struct {
        std::size_t pos, count, forward, reverse;
    } cases[] = {{1, 2, 2, 1}, {3, 2, 2, 2}, {5, npos, 0, 5}, {2, npos - 1, 3, 2}};
    for (const auto& [pos, count, forward, reverse] : cases) {
        std::size_t cut = count;
        CheckRange("abcde", pos, &cut);
        EXPECT_EQ(cut, forward);
        std::size_t end = pos;
        CheckRangeReverse("abcde", &end, &(cut = count));
        EXPECT_EQ(cut, reverse);
    }
    std::size_t pos = 6;
    std::size_t count = 1;
    const auto beyondTheEnd = RaisesWith(10, {"abcde", "\r\npos, size: ", "6", "5"});
    EXPECT_THAT([&] { CheckRange("abcde", pos, &count); }, beyondTheEnd);
    EXPECT_THAT([&] { CheckRangeReverse("abcde", &pos, &count); }, beyondTheEnd);
}

TEST(Ranges, PlacesMustLieInTheTextInOrder) {
    const char* const around = "0123456";
    const auto check = [=](int start, int end) {
        return [=] { return CheckIterators({around + 1, 3}, around + start, around + end); };
    };
    EXPECT_EQ(check(1, 4)(), around + 4);
    EXPECT_THAT(check(0, 6), RaisesWith(11, {"startIt < target.begin()"}));
    EXPECT_THAT(check(5, 6), RaisesWith(10, {"startIt > target.end()"}));
    EXPECT_THAT(check(1, 5), RaisesWith(10, {"endIt > target.end()"}));
    EXPECT_THAT(check(3, 2), RaisesWith(10, {"endIt < startIt"}));
}

TEST(Compare, OrdersByBytesOrByTheLocale) {
    EXPECT_EQ(Compare("", "a", false), -1);
    EXPECT_EQ(Compare("a", "", false), 1);
    EXPECT_EQ(Compare("", "", false), 0);
    EXPECT_GT(Compare("a", "B", false), 0);
    EXPECT_LT(Compare("a", "B", true), 0);
    EXPECT_EQ(Compare("ab", "AB", &std::locale::classic(), true), 0);
    const std::locale byLength = OddLocale();
    EXPECT_LT(Compare("z", "aa", &byLength, false), 0);
}

TEST(Search, CountsWithoutOverlap) {
    const std::string_view withNul("a\0a", 3);
    EXPECT_EQ(CountChar(withNul, 'a'), 2u);
    EXPECT_EQ(CountChar(withNul, '\0'), 0u);
    EXPECT_EQ(CountString("aaaaa", "aa"), 2u);
    EXPECT_EQ(CountString("aa", ""), 0u);
    EXPECT_EQ(CountAnyOf("a-b+c-", "+-"), 3u);
}

struct SearchCase {
    const char* text;
    const char* what;
    std::size_t pos, count;
    bool ignoreCase;
    std::size_t found;
};

void ExpectFound(decltype(&Find) search, std::initializer_list<SearchCase> cases) {
    for (const auto& [text, what, pos, count, ignoreCase, found] : cases) {
        EXPECT_EQ(search(text, what, pos, count, ignoreCase, nullptr), found)
            << what << " in " << text << " at " << pos << ", " << count;
    }
    EXPECT_THAT([=] { search("ab", "a", 3, 1, false, nullptr); }, Raises(10));
}

TEST(Search, FindsOnlyWithinTheRange) {
    ExpectFound(Find, {{"ab ab", "ab", 1, npos, false, 3},
                       {"ab ab", "ab", 1, 3, false, npos},
                       {"ab aB", "Ab", 0, npos, false, npos},
                       {"ab aB", "Ab", 1, npos, true, 3},
                       {"ab aB", "Ab", 1, 3, true, npos}});
    ExpectFound(FindReverse, {{"ab ab", "ab", npos, npos, false, 3},
                              {"ab ab", "ab", 4, npos, false, 0},
                              {"ab ab", "ab", 4, 3, false, npos},
                              {"ab aB.", "Ab", npos, 4, true, 3}});
}

TEST(Search, FindsWholeWords) {
    ExpectFound(FindWord, {{"concat cat", "cat", 0, npos, false, 7},
                           {"cats cat1", "cat", 0, npos, false, npos},
                           {"a cat", "cat", 0, 2, false, npos},
                           {"a cat", "cat", 0, 3, false, 2},
                           {"concat", "cat", 3, npos, false, npos},
                           {"conCAT", "cat", 3, npos, true, 3},
                           {" ", "", 0, npos, false, npos}});
    ExpectFound(FindWordReverse, {{"ab xab", "ab", npos, npos, false, 0},
                                  {"ab xab", "ab", npos, 5, false, npos},
                                  {"abx", "ab", npos, npos, false, npos},
                                  {"ab ab", "ab", 3, npos, false, 3},
                                  {"ab AB abc", "aB", npos, 8, true, 3},
                                  {" ", "", npos, npos, false, npos}});
}

TEST(Wildcards, MatchWithoutBacktracking) {
    const struct {
        const char* pattern;
        const char* text;
        bool matches;
    } cases[] = {
        {"*.txt", "report.txt", true},
        {"*.txt", "a.txt.txt", true},
        {"*.txt", "a.txt.bak", false},
        {"*.txt", "a.TXT", false},
        {"a?c", "abc", true},
        {"a?c", "ac", false},
        {"ab", "abc", false},
        {"a**", "a", true},
        {"a*?", "a", false},
        {"?*?", "abc", true},
        {"ab*b", "ab", false},
        {"a*b*c", "a-b-c", true},
        {"a*b*c", "a-c", false},
        {"*a?", "xab", true},
        {"*a?", "aab", false},
        {"*", "", true},
        {"", "", true},
        {"", "a", false},
    };
    for (const auto& [pattern, text, matches] : cases) {
        EXPECT_EQ(MatchWildcards(pattern, text), matches) << pattern << " against " << text;
    }
    EXPECT_TRUE(MatchLike("_b%", "abcd"));
    EXPECT_FALSE(MatchLike("a*", "ab"));
}

}  // namespace
}  // namespace qelutils
