/*
 * Pins down how QelBuf owns, changes and compares a block of bytes that may contain zeros. The
 * tests build small buffers, change them and read them back through Text, which goes by the length
 * and not by a terminator. Three themes recur: a refused call leaves bytes and cursor as they
 * were, input may lie inside the buffer itself, and blocks that cross its border come from malloc
 * and have one owner at a time.
 */
#include "QelUtils/containers/QelBuf.h"

#include <gmock/gmock.h>

#include <string>

#include "support/Errors.h"

using namespace std::string_literals;
using Block = qelutils::MallocPtr<std::uint8_t>;

namespace {

std::string Text(const std::uint8_t* data, std::uint32_t length) {
    return {data, data + length};
}

std::string Text(const QelBuf& buffer) {
    return Text(buffer.Data(), buffer.Length());
}

// A null pointer with a length, a pointer with length 0 and a fill count of 0 all give an empty
// buffer. Data() must still point to a terminator, so it can be read as a C string.
TEST(QelBuf, IsAnEmptyTextWithoutABlock) {
    for (const QelBuf& buffer : {QelBuf(), QelBuf(nullptr, 3), QelBuf("abc", 0), QelBuf('x', 0U)}) {
        EXPECT_TRUE(buffer.IsEmpty());
        EXPECT_STREQ(reinterpret_cast<const char*>(buffer.Data()), "");
    }
}

TEST(QelBuf, AppendsAndRewindsOnlyWhenBytesAreAdded) {
    QelBuf buffer("ab", 2);
    buffer.cursor.SetPosition(1);
    // None of these four calls adds a byte, so the cursor stays at 1; the appends after them do
    // add bytes and set it back to 0.
    buffer.Append(nullptr, 4).Append("x", 0).Append('x', 0U).Append(QelBuf());
    EXPECT_EQ(buffer.cursor.Position(), 1U);

    buffer.Append("c\0d", 3).Append('-', 2U);
    EXPECT_EQ(Text(buffer), "abc\0d--"s);
    EXPECT_EQ(buffer.cursor.Position(), 0U);
    EXPECT_EQ(Text(buffer.Assign('z', 3U)), "zzz");
}

TEST(QelBuf, TakesItsOwnBytesAsInput) {
    QelBuf buffer("abcd", 4);
    EXPECT_EQ(Text(buffer.Assign(buffer.Data() + 1, 3)), "bcd");
    EXPECT_EQ(Text(buffer.Append(buffer)), "bcdbcd");
    // Source and target overlap: bytes 0 to 4, "bcdbc", go to 1 to 5. A plain forward copy would
    // read bytes it had just overwritten and end in "bbbbbb".
    EXPECT_TRUE(buffer.Write(1, buffer.Data(), 5, true));
    EXPECT_EQ(Text(buffer), "bbcdbc");
}

TEST(QelBuf, RefusesImpossibleLengthsAndKeepsItsBytes) {
    QelBuf buffer("ab", 2);
    EXPECT_THAT([&] { buffer.Append("x", -1); }, Raises(12));
    EXPECT_THAT([&] { buffer.Assign("x", -1); }, Raises(12));
    // 2 + 0xFFFFFFFE is 2^32, which wraps to 0 in 32 bits, so the sum must be checked before it is
    // used as a size.
    EXPECT_THAT([&] { buffer.Append('x', 0xFFFFFFFEU); }, Raises(12));
    EXPECT_THROW(buffer.Assign('x', 0xFFFF0000U), std::bad_alloc);
    EXPECT_EQ(Text(buffer), "ab");
}

TEST(QelBuf, HandsItsBlockOverWithoutCopying) {
    QelBuf giver("abc", 3);
    const std::uint8_t* address = giver.Data();
    giver.cursor.SetPosition(3);
    char* data = nullptr;
    std::uint32_t length = 0;
    giver.Detach(&data, &length);
    EXPECT_TRUE(giver.IsEmpty());
    EXPECT_EQ(giver.cursor.Position(), 0U);

    QelBuf taker("old", 3);
    taker.Attach(data, length);
    EXPECT_EQ(taker.Data(), address);
    EXPECT_EQ(Text(taker), "abc");

    // Release gives the block up without freeing it. `data` therefore stays readable, and `owner`
    // below has to free it.
    taker.Release();
    EXPECT_TRUE(taker.IsEmpty());
    const qelutils::MallocPtr<char> owner(data);
    EXPECT_EQ(std::string(data, length), "abc");
}

TEST(QelBuf, WritesAndCopiesInsideItsBounds) {
    QelBuf buffer("abcde", 5);
    EXPECT_TRUE(buffer.Write(3, "XY", 2, true));
    EXPECT_EQ(Text(buffer), "abcXY");

    std::uint8_t* out = nullptr;
    std::uint32_t length = 0;
    // Size 0 means up to the end: from position 2 of 5 that is 3 bytes.
    ASSERT_TRUE(buffer.CopyOut(&out, &length, false, 2, 0, true));
    EXPECT_EQ(Text(out, length), "cXY");
    // With the third argument true the call may dispose of the block that `out` already holds, so
    // one owner at the end is enough.
    ASSERT_TRUE(buffer.CopyOut(&out, &length, true, 1, 2, true));
    const Block owner(out);
    EXPECT_EQ(Text(out, length), "bc");
}

TEST(QelBuf, RefusesRangesOutsideItsBoundsAlsoWhenTheyWrapRound) {
    const struct {
        std::uint32_t pos;
        std::uint32_t size;
    } ranges[] = {{4, 2}, {6, 0}, {2, 0xFFFFFFFF}, {0xFFFFFFFF, 2}};
    QelBuf buffer("abcde", 5);
    for (const auto& range : ranges) {
        const auto raises = RaisesWith(12, {"5", std::to_string(range.pos)});
        EXPECT_FALSE(buffer.Write(range.pos, "XY", range.size, false));
        EXPECT_THAT([&] { buffer.Write(range.pos, "XY", range.size, true); }, raises);

        // This address must not reach free, so the range has to be refused before the old block is
        // touched, even with the third argument true.
        std::uint8_t notFromMalloc = 0;
        std::uint8_t* out = &notFromMalloc;
        std::uint32_t length = 0;
        EXPECT_FALSE(buffer.CopyOut(&out, &length, true, range.pos, range.size, false));
        EXPECT_THAT([&] { buffer.CopyOut(&out, &length, true, range.pos, range.size, true); }, raises);
        EXPECT_EQ(out, &notFromMalloc);
    }
    EXPECT_EQ(Text(buffer), "abcde");
}

TEST(QelBuf, KeepsItsCursorInside) {
    QelBuf buffer("abcde", 5);
    auto& cursor = buffer.cursor;
    cursor.SetPosition(5);
    EXPECT_EQ(cursor.Move(-3, true), 2U);

    // Position 5, just behind the last byte, is allowed and 6 is not. Error 10 stands for past the
    // end (2 + 4), error 11 for before the start (2 - 3).
    EXPECT_THAT([&] { cursor.SetPosition(6); }, RaisesWith(10, {"6"}));
    EXPECT_THAT([&] { cursor.Move(4, true); }, RaisesWith(10, {"4"}));
    EXPECT_THAT([&] { cursor.Move(-3, true); }, RaisesWith(11, {"-3"}));
    EXPECT_EQ(cursor.Position(), 2U);

    // With false the cursor stops at the nearer end instead of raising; the extreme steps would
    // overflow in 32-bit arithmetic.
    EXPECT_EQ(cursor.Move(INT32_MAX, false), 5U);
    EXPECT_EQ(cursor.Move(INT32_MIN, false), 0U);
}

TEST(QelBuf, ComparesBytes) {
    const QelBuf buffer("a\0b", 3);
    EXPECT_TRUE(buffer == QelBuf("a\0b", 3));
    EXPECT_FALSE(buffer == QelBuf("a\0c", 3));
    EXPECT_FALSE(buffer == QelBuf("a", 1));
    EXPECT_TRUE(QelBuf() == QelBuf());

    const std::uint8_t longer[] = {'a', 0, 'b', 'c'};
    // A bare pointer has no length, so only the buffer's own 3 bytes are compared and the fourth
    // is ignored. An empty buffer is the exception: it equals null, but not a pointer to bytes.
    EXPECT_TRUE(buffer == longer);
    EXPECT_FALSE(buffer == longer + 1);
    EXPECT_FALSE(buffer == nullptr);
    EXPECT_TRUE(QelBuf() == nullptr);
    EXPECT_FALSE(QelBuf() == longer);
}

}  // namespace
