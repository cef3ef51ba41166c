#include "QelUtils/text/Decimals.h"

#include <cmath>
#include <utility>

#include "QelUtils/text/Fixtures.h"

namespace qelutils {
namespace {

using Rewrite = std::pair<const char*, const char*>;

void ExpectDoublesWritten() {
    const struct {
        double value;
        std::int32_t decimals;
        const char* text;
    } cases[] = {
        {2.5, 2, "2;50"},
        {12.34, 1, "12;3"},
        {3.99, 0, "4"},
        {99.9, 0, "100"},
        {9.99, 1, "10;0"},
        {0.002, 2, "0;002"},
        {0.6, 0, "1"},
        {-0.6, 0, "-1"},
        {0.4, 0, "0"},
        {-0.4, 0, "0"},
        {1e-310, 2, "0;00"},
        {0.1, -1, "0;1"},
        {1.0 / 3, -1, "0;333333333333333"},
        {-1.5e-7, -1, "-0;00000015"},
        {-1.25e20, -1, "-125000000000000000000"},
    };
    for (const auto& [value, decimals, text] : cases) {
        EXPECT_EQ(ToString(value, decimals, ';'), text) << value << " with " << decimals;
    }
}

TEST(Decimals, AreWrittenAlikeUnderEveryRunTimeLocale) {
    ExpectDoublesWritten();
    const RomanianRunTime romanian;
    ExpectDoublesWritten();
}

TEST(Decimals, BeyondADoubleAreRefused) {
    EXPECT_EQ(ToString(12.5, 13, '.'), "12.5000000000000");
    EXPECT_THAT([] { ToString(12.5, 14, '.'); }, RaisesWith(10, {"ToString (Radix > DBL_DIG)", "16", "15"}));
    EXPECT_THAT([] { ToString(12.5, INT32_MAX, '.'); }, Raises(10));
    EXPECT_THAT([] { ToString(INFINITY, 2, '.'); }, RaisesWith(10, {}));
    EXPECT_THAT([] { ToString(-INFINITY, 2, '.'); }, RaisesWith(11, {}));
    EXPECT_THAT(ToString(NAN, -1, '.'), testing::StartsWith("1.#"));
}

TEST(Decimals, AreErrorArguments) {
    EXPECT_THAT(StrVector(7.5) << -0.25f << 1e15, testing::ElementsAre("7.5", "-0.25", "1000000000000000"));
    EXPECT_THAT([] { StrVector() << -INFINITY; }, Raises(11));
}

TEST(Decimals, ArePaddedOrCutButNeverRounded) {
    const struct {
        const char* text;
        std::int32_t decimals;
        const char* expected;
    } cases[] = {{"3.125", 2, "3.125"}, {"3", 2, "3.00"}, {"3.", 1, "3.0"},     {"3.1", 2, "3.10"},
                 {"3.99", 0, "3"},      {"3.", -1, "3"},  {"3.50", -1, "3.50"}, {"3", -1, "3"}};
    for (const auto& [text, decimals, expected] : cases) {
        EXPECT_EQ(FormatDecimals(text, decimals, '.'), expected) << text << " with " << decimals;
    }
}

TEST(Decimals, ScientificBecomesPlain) {
    const Rewrite cases[] = {
        {"1,5e+002", "150"},   {"1,25e+001", "12,5"}, {"1,25E2", "125"},      {"1,5e-002", "0,015"},
        {"1e+002", "100"},     {"1e-1", "0,1"},       {"1,5e+000", "1,5"},    {"-1,25e+1", "-12,5"},
        {"-1,5e-2", "-0,015"}, {"12,5e-1", "1,25"},   {"no mark", "no mark"},
    };
    for (const auto& [text, plain] : cases) {
        EXPECT_EQ(ScientificToPlain(text, ','), plain) << text;
    }
    for (const char* text : {"1,5e+", "1,5e", "1e+2x", "1e--2"}) {
        EXPECT_THAT([=] { ScientificToPlain(text, ','); }, RaisesWith(13, {text}));
    }
}

TEST(Decimals, ScientificBeyondAnyTextIsRefused) {
    EXPECT_EQ(ScientificToPlain("7,5e+400", ','), "75" + std::string(399, '0'));
    EXPECT_EQ(ScientificToPlain("7,5e-400", ','), "0," + std::string(399, '0') + "75");
    // The plain text would be one character longer than a string can be.
    const std::string longest = std::to_string(std::string().max_size());
    for (const std::string& text : Texts{"1e+" + longest, "-1e+" + longest, "1e-" + longest, "1e+99999999999",
                                         "-1,5e-2147483648", "1e-99999999999"}) {
        EXPECT_THAT([=] { ScientificToPlain(text, ','); }, RaisesWith(13, {text}));
    }
}

TEST(Decimals, PlainBecomesScientific) {
    const Rewrite cases[] = {
        {"12,5", "1,25e+1"},   {"12,50", "1,250e+1"}, {"0,025", "2,5e-2"}, {"120", "1,2e+2"},
        {"100", "1,e+2"},      {"00120", "1,2e+2"},   {"007,5", "7,5e+0"}, {"-12,5", "-1,25e+1"},
        {"-0,025", "-2,5e-2"}, {"-120", "-1,2e+2"},   {"000", "0,0e+0"},   {"0,0", "0,0e+0"},
        {"1E5", "1E5"},
    };
    for (const auto& [text, scientific] : cases) {
        EXPECT_EQ(ToScientific(text, ','), scientific) << text;
    }
    EXPECT_EQ(ToScientific(std::string(400, '7'), '.'), "7." + std::string(399, '7') + "e+399");
    for (const char* text : {"1,2a", ",5", "5,", "0,0,0", "", "-"}) {
        EXPECT_THAT([=] { ToScientific(text, ','); }, RaisesWith(13, {text}));
    }
    const std::locale classifier = OddLocale();
    EXPECT_EQ(ToScientific("1,x", ',', &classifier), "1,xe+0");
}

TEST(Decimals, SplitIntoWholeAndFraction) {
    const struct {
        const char* text;
        const char* whole;
        const char* fraction;
    } cases[] = {{"12.50", "12", "50"}, {".5", "0", "5"}, {"12.", "12", ""}, {"12", "12", ""}};
    for (const auto& [text, whole, expected] : cases) {
        std::string fraction = "old";
        EXPECT_EQ(SplitAtDecimal(text, &fraction), whole);
        EXPECT_EQ(fraction, expected);
        EXPECT_EQ(SplitAtDecimal(text, nullptr), whole);
    }
}

void ExpectDoublesRead() {
    const struct {
        const char* text;
        const char* separator;
        double value;
        std::uint32_t decimals;
        std::uint16_t consumed;
    } cases[] = {{"1,25", ",", 1.25, 2, 4}, {"-100.5", ".", -100.5, 1, 6}, {"1::125", "::", 1.125, 3, 5},
                 {"12 kg", ",", 12, 0, 2},  {"12", "", 12, 0, 2},          {"kg", ",", 0, 0, 0}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        std::uint32_t decimals = 99;
        EXPECT_EQ(StrToDouble(expected.text, expected.separator, &decimals), expected.value);
        EXPECT_EQ(std::exchange(decimals, 99), expected.decimals);

        std::uint16_t consumed = 99;
        EXPECT_EQ(StrToDouble(expected.text, &consumed, expected.separator, &decimals), expected.value);
        EXPECT_EQ(decimals, expected.decimals);
        EXPECT_EQ(consumed, expected.consumed);
    }
}

TEST(Decimals, AreReadAlikeUnderEveryRunTimeLocale) {
    ExpectDoublesRead();
    const RomanianRunTime romanian;
    ExpectDoublesRead();
}

TEST(Decimals, TakeTheirSeparatorFromTheGivenLocaleOrElseTheGlobalOne) {
    const std::locale odd = OddLocale();
    std::uint16_t consumed = 0;
    EXPECT_EQ(ToString(2.5, 2, &odd, false), "2,50");
    EXPECT_EQ(FormatDecimals("3", 1, &odd, true), "3;0");
    EXPECT_EQ(ToScientific("12,5", &odd, false), "1,25e+1");
    EXPECT_EQ(ScientificToPlain("1,25e+1", &odd, false), "12,5");
    EXPECT_EQ(StrToDouble("2,5", &odd, false, nullptr), 2.5);
    EXPECT_EQ(StrToDouble("2;5", &consumed, &odd, true, nullptr), 2.5);
    EXPECT_EQ(DoubleToStr(2.5, 2), "2.50");

    const std::locale previous = std::locale::global(odd);
    EXPECT_EQ(DoubleToStr(2.5, 2), "2,50");
    EXPECT_EQ(FormatDecimals("3", 1), "3;0");
    EXPECT_EQ(SplitAtDecimal("3;5", nullptr), "3");
    EXPECT_EQ(StrToDouble("2;5", true, nullptr), 2.5);
    EXPECT_EQ(StrToDouble("2,5", &consumed, false, nullptr), 2.5);
    std::locale::global(previous);
}

}  // namespace
}  // namespace qelutils
