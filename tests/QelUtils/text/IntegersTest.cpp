#include "QelUtils/text/Integers.h"

#include "QelUtils/text/Fixtures.h"

namespace qelutils {
namespace {

TEST(Integers, AreWrittenWithASignOnlyInRadixTen) {
    std::string out = "old";
    EXPECT_EQ(&LongToStr(out, -5, 10), &out);
    EXPECT_EQ(out, "-5");
    EXPECT_EQ(LongToStr(out, -1, 16), "ffffffff");
    EXPECT_EQ(LongToStr(out, -1, 2), std::string(32, '1'));
    EXPECT_EQ(ULongToStr(out, UINT32_MAX, 10), "4294967295");
    EXPECT_EQ(IntToStr(INT32_MIN, 10), "-2147483648");
    EXPECT_EQ(IntToStr(35, 36), "z");
    EXPECT_EQ(Int64ToStr(INT64_MIN, 10), "-9223372036854775808");
    EXPECT_EQ(Int64ToStr(-1, 2), std::string(64, '1'));
    EXPECT_EQ(UInt64ToStr(UINT64_MAX, 10), "18446744073709551615");
}

TEST(Integers, RefuseARadixThatHasNoDigits) {
    for (const std::int16_t radix : {-10, 0, 1, 37}) {
        EXPECT_THAT([=] { IntToStr(5, radix); }, Raises(13)) << radix;
    }
}

TEST(Integers, AreReadFromTheStartOfAText) {
    const struct {
        const char* text;
        std::int32_t value;
        std::uint16_t consumed;
    } cases[] = {{"12ab", 12, 2}, {"  -7 ", -7, 4}, {"010", 10, 3}, {"ab", 0, 0}, {"", 0, 0}};
    for (const auto& [text, value, length] : cases) {
        SCOPED_TRACE(text);
        std::uint16_t consumed = 99;
        EXPECT_EQ(StrToLong(text), value);
        EXPECT_EQ(StrToInt(text), value);
        EXPECT_EQ(StrToInt(text, &consumed), value);
        EXPECT_EQ(consumed, length);
    }
    std::uint16_t consumed = 0;
    EXPECT_EQ(StrToUInt("4294967295x", &consumed), UINT32_MAX);
    EXPECT_EQ(consumed, 10);
}

TEST(Integers, HexadecimalAndOctalStopAtTheFirstForeignCharacter) {
    EXPECT_EQ(HexToLong("  -1F"), static_cast<std::uint32_t>(-31));
    EXPECT_EQ(HexToLong("1f"), 1u);
    EXPECT_EQ(HexToLong("+1FFFFFFFE"), 0xFFFFFFFEu);
    EXPECT_EQ(HexToLong("\xE3"), 0u);
    EXPECT_EQ(OctToLong("\t-178"), -15);
}

}  // namespace
}  // namespace qelutils
