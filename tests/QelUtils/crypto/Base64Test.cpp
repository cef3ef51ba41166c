/*
 * Tests Base64 in both directions with fixed pairs, with growing data and with impossible input.
 * Decoded text is mostly checked through DecodeToBlock, which uses the overload that hands out a
 * malloc block.
 */
#include <gmock/gmock.h>

#include <random>

#include "QelUtils/crypto/QelCrypto.h"
#include "QelUtils/system/MallocPtr.h"
#include "support/Errors.h"

using namespace std::string_literals;
using QelCryptoPP::QelCrypto;

namespace {

// The block belongs to the caller and must not be null even when no byte was decoded.
std::string DecodeToBlock(std::string_view text) {
    unsigned char* block = nullptr;
    const std::uint32_t length = QelCrypto().Base64Decode(text, &block);
    const qelutils::MallocPtr<unsigned char> owner(block);
    EXPECT_NE(block, nullptr);
    return {block, block + length};
}

TEST(Base64, WritesPaddedLinesOf72Characters) {
    const std::string line = std::string(72, 'A') + '\n';
    // 54 bytes fill a line of 72 characters, and 55 start a second one. A full last line gets one
    // line break and no empty line after it; no bytes at all still give a break.
    const std::pair<std::string, std::string> cases[] = {
        {"", "\n"},
        {"f", "Zg==\n"},
        {"fo", "Zm8=\n"},
        {"foobar", "Zm9vYmFy\n"},
        {"\xFB\xEF\xFF", "++//\n"},
        {std::string(53, '\0'), std::string(71, 'A') + "=\n"},
        {std::string(54, '\0'), line},
        {std::string(55, '\0'), line + "AA==\n"},
        {std::string(108, '\0'), line + line},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(QelCrypto().Base64Encode(bytes), text);
        EXPECT_EQ(DecodeToBlock(text), bytes);
    }
}

TEST(Base64, SkipsWhatIsNotOfItsAlphabet) {
    // Padding is optional, and a "=" in the middle is skipped rather than taken as the end. In
    // "Zm9vY" the last character brings 6 bits, too few for a byte, and is dropped.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {" Zm9v\r\nYm\tFy ", "foobar"},
        {"Zm9vYmFy", "foobar"},
        {"Zm9vYg", "foob"},
        {"Zm8", "fo"},
        {"Zm9vY", "foo"},
        {"Z=m\0\xE9-9_v"s, "foo"},
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(QelCrypto().Base64Decode(text), bytes);
        EXPECT_EQ(DecodeToBlock(text), bytes);
    }
}

TEST(Base64, GivesBackAnyNumberOfBytes) {
    // The default seed is fixed, so a failure repeats.
    std::minstd_rand random;
    std::string bytes;
    while (bytes.size() < 300) {
        bytes += static_cast<char>(random());
        ASSERT_EQ(DecodeToBlock(QelCrypto().Base64Encode(bytes)), bytes);
    }
}

TEST(Base64, ReadsNothingWhenThePointerOrTheLengthIsImpossible) {
    const QelCrypto crypto;
    const unsigned char byte = 0;
    EXPECT_EQ(crypto.Base64Encode(nullptr, 0), "\n");
    EXPECT_THAT([&] { crypto.Base64Encode(nullptr, 1); }, Raises(13));
    // Only one byte exists behind the pointer, so the failure has to come before the data is read.
    EXPECT_THROW(crypto.Base64Encode(&byte, 0xFFFFFFFF), std::bad_alloc);
}

}  // namespace
