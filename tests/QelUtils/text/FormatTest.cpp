#include "QelUtils/text/Format.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace qelutils {
namespace {

std::int32_t FormatInto(char** buffer, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    const std::int32_t length = FormatToBuffer(format, args, buffer);
    va_end(args);
    return length;
}

TEST(Format, FollowsTheRulesOfTheWindowsRunTime) {
    EXPECT_EQ(Format("%s|%03d|%-3c|%lx|%.1e", "a", 7, 'b', 255UL, 150.0), "a|007|b  |ff|1.5e+002");
    EXPECT_EQ(Format(std::string("100% of "), "%d", 7), "100% of 7");
}

TEST(Format, GivesTextsOfAnyLengthWhole) {
    char* buffer = nullptr;
    for (const std::int32_t length : {0, 999, 1000, 70'000}) {
        const std::string text(length, 'x');
        EXPECT_EQ(Format("%s", text.c_str()), text);
        EXPECT_EQ(FormatInto(&buffer, "%s", text.c_str()), length);
        EXPECT_EQ(buffer, text);
    }
    std::free(buffer);
}

}  // namespace
}  // namespace qelutils
