#include "QelUtils/text/Hex.h"

#include <gmock/gmock.h>

#include "support/Errors.h"

using namespace qelutils;
using namespace std::string_literals;

namespace {

TEST(Hex, WritesTwoCapitalDigitsForEveryByte) {
    std::string out = "old";
    BytesToHex(QelBuf("\x00\xAB\x10", 3), out);
    EXPECT_EQ(out, "00AB10");
    BytesToHex(nullptr, 0, out);
    EXPECT_EQ(out, "");
    EXPECT_EQ(StringToHex("A\0\xFF"s), "4100FF");
    EXPECT_EQ(ByteToHex(10, true), "0x0A");
    EXPECT_EQ(ByteToHex('\xE9', false), "E9");
}

TEST(Hex, BreaksALineWhereAnotherByteWouldNotFit) {
    const struct {
        std::uint32_t width;
        const char* separator;
        std::uint32_t indent;
        const char* text;
    } cases[] = {
        {8, " ", 0, "01 02 03\r\nFE "},
        {7, " ", 0, "01 02\r\n03 FE\r\n"},
        {8, " ", 2, "  01 02\r\n  03 FE\r\n  "},
        {80, ", ", 1, " 01, 02, 03, FE, "},
    };
    for (const auto& c : cases) {
        std::string out = "old";
        BytesToHexLines(QelBuf("\x01\x02\x03\xFE", 4), out, c.width, c.separator, c.indent);
        EXPECT_EQ(out, c.text);
    }
}

TEST(Hex, KnowsItsDigitsAmongAllCharacters) {
    std::string digits;
    for (int code = 0; code <= 0xFF; ++code) {
        if (IsHexDigit(static_cast<char>(code))) {
            digits += static_cast<char>(code);
        }
    }
    EXPECT_EQ(digits, "0123456789ABCDEFabcdef");
}

TEST(Hex, ReadsTheLastPairAsACharacter) {
    const std::pair<std::string, char> cases[] = {{"0x41", 0x41}, {"4", 4},    {"41G", 0x41},
                                                  {"4142", 0x42}, {"41a", 10}, {"fE", '\xFE'},
                                                  {"", 0},        {"0x", 0},   {"-1", 0}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(HexToChar(text, true), value) << text;
    }
    EXPECT_EQ(HexToChar("414G", false), 0);
    EXPECT_THAT([] { HexToChar("414GH", true); }, RaisesWith(18, {"GH"}));
}

TEST(Hex, ReadsBytesBetweenSeparators) {
    for (const char* hex : {"0A1B00FF", "0a1b00ff", "0A 1B\t00\r\nFF", ":-0A1B::00-FF "}) {
        EXPECT_EQ(HexToString(hex, ":-"), "\x0A\x1B\x00\xFF"s) << hex;
    }

    std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    HexToBytes("0A 1B", &data, &length, "");
    const MallocPtr<std::uint8_t> owner(data);
    EXPECT_THAT(std::span(data, length), testing::ElementsAre(0x0A, 0x1B));
}

TEST(Hex, ReplacesABufferOnlyWithAValidText) {
    QelBuf out("old", 3);
    for (const char* hex : {"0A1", "0A 1", "0 A", "0A1G", "G1", "0x0A", "-1", "0A:1B", "\xE9\xE9"}) {
        EXPECT_THAT([&] { HexToBytes(hex, out, ""); }, Raises(18)) << hex;
    }
    HexToBytes("", out, "");
    EXPECT_TRUE(out == QelBuf("old", 3));
    HexToBytes("4142", out, "");
    EXPECT_TRUE(out == QelBuf("AB", 2));
    HexToBytes(" \r\n", out, "");
    EXPECT_TRUE(out.IsEmpty());
}

}  // namespace
