/*
 * Checks an unsigned 64-bit counter made of two 32-bit words, built with the low word first. The
 * cases sit where the words meet or the range ends: carry, borrow, overflow, and conversion to 32
 * bits. Value() supplies the number to compare, also after a failed operation, which must leave
 * the counter as it was.
 */
#include "QelUtils/containers/qlLongLong.h"

#include <gmock/gmock.h>

#include <functional>

#include "support/Errors.h"

namespace {

constexpr std::uint32_t kMax = 0xFFFFFFFF;

TEST(qlLongLong, CarriesAndBorrowsBetweenItsWords) {
    // For example (kMax, 1) + (2, 3): the low words give 1 and a carry, the high words 1 + 3 + 1 =
    // 5. INT32_MIN is subtracted because its negation does not fit in 32 signed bits. Assigning 3
    // must also clear the high word.
    const std::pair<qlLongLong, std::uint64_t> cases[] = {
        {qlLongLong(kMax, 0) + 1U, 0x1'0000'0000},
        {qlLongLong(0, 1) - 1U, 0xFFFF'FFFF},
        {qlLongLong(kMax, 1) + qlLongLong(2, 3), 0x5'0000'0001},
        {qlLongLong(1, 5) - qlLongLong(2, 3), 0x1'FFFF'FFFF},
        {qlLongLong(0, 1) + -1, 0xFFFF'FFFF},
        {qlLongLong() - INT32_MIN, 0x8000'0000},
        {qlLongLong(7) + 2 - 9, 0},
        {qlLongLong(kMax - 1, kMax) + 1U, UINT64_MAX},
        {qlLongLong(1, kMax) + qlLongLong(kMax - 1, 0), UINT64_MAX},
        {qlLongLong(1, 2) = 3, 3},
    };
    for (const auto& [counter, value] : cases) {
        EXPECT_EQ(counter.Value(), value);
    }
}

TEST(qlLongLong, RaisesRatherThanWrapsAndStaysUnchanged) {
    const struct {
        qlLongLong start;
        std::function<void(qlLongLong&)> operation;
        // Texts the error must carry. For 4 + -5 they are the high word 0 and the amount 5, not
        // the low word 4.
        std::vector<std::string> args;
    } cases[] = {
        {{kMax, kMax}, [](auto& c) { c += 1U; }, {"4294967295", "1"}},
        {{kMax, kMax}, [](auto& c) { c -= -2; }, {"4294967295", "2"}},
        {{0, 0}, [](auto& c) { c -= 1U; }, {"0", "1"}},
        {{4, 0}, [](auto& c) { c += -5; }, {"0", "5"}},
        {{0, kMax - 1}, [](auto& c) { c += qlLongLong(0, 2); }, {"4294967294", "2"}},
        {{kMax, kMax - 1}, [](auto& c) { c += qlLongLong(1, 1); }, {"4294967295", "1"}},
        {{9, 1}, [](auto& c) { c -= qlLongLong(0, 2); }, {"1", "2"}},
        {{0, 2}, [](auto& c) { c -= qlLongLong(1, 2); }, {"0", "2"}},
        {{1, 7}, [](auto& c) { c = -5; }, {"7", "-5"}},
        {{1, 2}, [](auto& c) { c.ToU32(); }, {"2"}},
        {{1, 2}, [](auto& c) { c.ToI32(); }, {"2", "1"}},
        {{0x8000'0000, 0}, [](auto& c) { c.ToI32(); }, {"0", "2147483648"}},
    };
    for (const auto& c : cases) {
        // Works on a copy, so `c.start` still holds the value from before the failure.
        qlLongLong counter = c.start;
        EXPECT_THAT([&] { c.operation(counter); }, RaisesWith(12, c.args));
        EXPECT_EQ(counter.Value(), c.start.Value());
    }
    // Stands apart because no counter exists yet that the table could hand to an operation.
    EXPECT_THAT([] { return qlLongLong(-5); }, RaisesWith(12, {"0", "-5"}));
}

TEST(qlLongLong, ConvertsTheLargestValuesThatFit) {
    EXPECT_EQ(qlLongLong(kMax).ToU32(), kMax);
    EXPECT_EQ(qlLongLong(INT32_MAX).ToI32(), INT32_MAX);
}

TEST(qlLongLong, ComparesHighWordsFirst) {
    const qlLongLong big(5, 1);
    // kMax is larger than the low word 5, yet the high word 0 against 1 decides; between 5 and 6
    // the high words are equal and the low ones decide.
    EXPECT_TRUE(qlLongLong(kMax, 0) < big && big < qlLongLong(6, 1));
    EXPECT_TRUE(big == qlLongLong(5, 1) && big != qlLongLong(5, 2));
    EXPECT_TRUE(big > kMax && kMax < big);
    // The low word alone would be equal to 5.
    EXPECT_TRUE(big != 5U && 5U != big);
    EXPECT_TRUE(qlLongLong(5) <= 5U && 5U >= qlLongLong(5) && 5U == qlLongLong(5));
}

}  // namespace
