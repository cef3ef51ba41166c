/*
 * Checks how arguments are put into message texts, by number with %1 or in order with %s, and what
 * becomes of the arguments that no placeholder takes.
 */
#include "QelUtils/errors/Placeholders.h"

#include <gmock/gmock.h>

namespace {

using namespace qelutils;

// Numbers may repeat, %% gives one percent sign, and a placeholder without an argument stays as
// written. Inserted text is not searched again, so an argument holding %2 appears unchanged.
TEST(Placeholders, TakeTheArguments) {
    const struct {
        const char* text;
        std::vector<std::string> args;
        const char* expected;
    } cases[] = {
        {"a%1b%2c", {"x", "y"}, "axbyc"},
        {"%2%1%2", {"x", "y"}, "yxy"},
        {"100%% %0 %x %1%", {"x"}, "100% %0 %x x%"},
        {"%s and %s", {"x", "y"}, "x and y"},
        {"%s and %s", {"x"}, "x and %s"},
        {"%1 %s", {"x", "y", "z"}, "x y\r\n (z)"},
        {"%1 %12 %99999999999999999999", {"x"}, "x %12 %99999999999999999999"},
        {"%1 %s %s", {"%s%2", "%s", "z"}, "%s%2 %s z"},
    };
    for (const auto& [text, texts, expected] : cases) {
        StrVector args;
        args.assign(texts.begin(), texts.end());
        EXPECT_EQ(SubstituteArguments(text, args), expected) << text;
    }
}

TEST(Placeholders, ReportTheArgumentsLeftOver) {
    StrVector args;
    for (int i = 1; i <= 12; ++i) {
        args << i * 10;
    }
    StrVector leftOver;
    // %12 is read as twelve, not as one followed by a 2. %s stays here although arguments remain;
    // SubstituteArguments is what fills it.
    EXPECT_EQ(SubstitutePlaceholders("%12 %s %2%3%4%5%6%7%8%9%10", args, &leftOver),
              "120 %s 2030405060708090100");
    EXPECT_THAT(leftOver, testing::ElementsAre("10", "110"));
}

TEST(Placeholders, LeaveAllTheArgumentsOverWhenTheyTakeNone) {
    const struct {
        const char* text;
        std::vector<std::string> leftOver;
    } cases[] = {
        {"%2", {"held", "x"}},
        {"%s %3 %%1", {"x", "y"}},
    };
    for (const auto& [text, expected] : cases) {
        // Leftovers are added behind what the list holds if a numbered placeholder took something.
        // If none did, the arguments replace the list, and "held" is gone.
        StrVector leftOver("held");
        SubstitutePlaceholders(text, StrVector("x") << "y", &leftOver);
        EXPECT_THAT(leftOver, testing::ElementsAreArray(expected)) << text;
    }
}

}  // namespace
