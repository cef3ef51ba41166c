/*
 * Checks the conversions between packed dates and the C and Windows time types: time_t, tm,
 * FILETIME and SYSTEMTIME. Most conversions are tried in both directions. The supported span is
 * that of a signed 32-bit time_t, from 1970 to January 2038, and values outside it must give -1, a
 * false result or an exception. Zero stands for a null date.
 */
#include <bit>
#include <climits>

#include "QelUtils/dates/CalendarTime.h"
#include "QelUtils/dates/DateFixture.h"
#include "QelUtils/dates/WindowsTime.h"

namespace qelDate {
namespace {

using SystemTimesTest = DateFixture;

// std::tm has no comparison of its own, so its nine standard fields are put into an array that the
// matchers can compare.
auto Fields(const std::tm& t) {
    return std::array{t.tm_year, t.tm_mon,  t.tm_mday, t.tm_hour, t.tm_min,
                      t.tm_sec,  t.tm_wday, t.tm_yday, t.tm_isdst};
}

TEST_F(SystemTimesTest, ConvertsTimeTOverItsWholeRange) {
    const std::pair<std::time_t, QelDateTimeDataType> rows[] = {
        {0, At(0, 0)},
        {1, At(19700101, 1)},
        {86400, At(19700102, 0)},
        {1467363600, At(20160701, 90000)},
        {INT_MAX, At(20380119, 31407)},
        {-1, At(-1, -1)},
    };
    // Both directions are tested on each row, including 0 for null and -1 for an invalid value.
    for (const auto& [t, value] : rows) {
        EXPECT_EQ(TimeTToDateTime(t), value);
        EXPECT_EQ(DateTimeToTimeT(value), t);
    }
    // One second past INT_MAX, days before 1970, a day that does not exist and a time without a
    // date have no time_t.
    for (const auto& value :
         {At(19691231, 0), At(18991231, 0), At(20380119, 31408), At(20160230, 0), At(0, 1)}) {
        EXPECT_EQ(DateTimeToTimeT(value), -1) << value.date;
    }
    EXPECT_EQ(DateToTimeT(At(19700102, 120000)), 86400);
}

TEST_F(SystemTimesTest, BreaksTimeTDownAsTheRunTimeDoes) {
    std::tm fields;
    // The step is not a whole number of days, so the time of day varies along with the date.
    // Stopping one step early keeps t from passing INT_MAX.
    for (std::time_t t = 0; t < INT_MAX - 9999991; t += 9999991) {
        ASSERT_TRUE(UtcBreakdown(t, fields));
        ASSERT_EQ(Fields(fields), Fields(*std::gmtime(&t)));
        ASSERT_EQ(UtcToTimeT(fields), t);
    }
    EXPECT_FALSE(UtcBreakdown(-5, fields));
    EXPECT_THAT(Fields(fields), testing::Each(0));

    // Fields out of range carry over: month 12 of 1969 is January 1970, day 0 is the day before
    // it, hour 24 brings back 1 January, and second 60 remains. The daylight mark has no effect.
    fields = {.tm_sec = 60,
              .tm_min = 0,
              .tm_hour = 24,
              .tm_mday = 0,
              .tm_mon = 12,
              .tm_year = 69,
              .tm_wday = 0,
              .tm_yday = 0,
              .tm_isdst = 1};
    EXPECT_EQ(UtcToTimeT(fields), 60);
    // Adding 1900 to this year would overflow an int.
    fields.tm_year = INT_MAX;
    EXPECT_EQ(UtcToTimeT(fields), -1);
}

TEST_F(SystemTimesTest, FillsATmWithTheDaylightMark) {
    std::tm fields{};
    // The weekday is left alone, so the 9 must survive. The day of the year is not worked out
    // either; 1 July would be 182.
    fields.tm_wday = 9;
    ASSERT_TRUE(DateTimeToTm(At(20160701, 90807), fields));
    EXPECT_THAT(Fields(fields), testing::ElementsAre(116, 6, 1, 9, 8, 7, 9, 0, 1));
    EXPECT_EQ(TmToDateTime(fields), At(20160701, 90807));
    // Cut to 16 bits, this hour would look like 9 again, so the range has to be checked before
    // narrowing.
    fields.tm_hour += 65536;
    EXPECT_EQ(TmToDateTime(fields), At(-1, -1));

    ASSERT_TRUE(DatePartsToTm(1900, 1, 2, fields));
    EXPECT_THAT(Fields(fields), testing::ElementsAre(0, 0, 2, 0, 0, 0, 9, 0, 0));
    EXPECT_FALSE(DatePartsToTm(1899, 12, 31, fields));
    EXPECT_THAT(Fields(fields), testing::Each(0));
}

TEST_F(SystemTimesTest, ConvertsFileTimesThatFitTimeT) {
    // FILETIME counts steps of 100 nanoseconds from 1601; this is its count at time_t 0.
    constexpr std::uint64_t kEpoch = 116444736000000000;
    FILETIME time;
    std::time_t t = 7;
    TimeTToFileTime(INT_MAX, time);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(time), kEpoch + INT_MAX * 10000000ULL);
    // One step short of a full second is cut down to 0, not rounded up.
    EXPECT_TRUE(FileTimeToTimeT(std::bit_cast<FILETIME>(kEpoch + 9999999), t));
    EXPECT_EQ(t, 0);
    EXPECT_FALSE(FileTimeToTimeT(FILETIME{}, t));
    EXPECT_EQ(t, -1);
}

TEST_F(SystemTimesTest, ConvertsSystemTimesOrSaysWhyNot) {
    SYSTEMTIME time;
    std::time_t t = 0;
    ASSERT_TRUE(TimeTToSystemTime(1467363661, time, true));
    EXPECT_EQ(FromSystemTime(time), At(20160701, 90101));
    EXPECT_TRUE(FromSystemTime(time).leap);
    ASSERT_TRUE(SystemTimeToTimeT(ToSystemTime(At(20160701, 90102)), t, true));
    EXPECT_EQ(t, 1467363662);

    // The two failures carry different system codes: a day that does not exist, and a valid day
    // past the end of time_t.
    for (const auto& row :
         {std::pair{20160230, ERROR_INVALID_PARAMETER}, {20400101, ERROR_ARITHMETIC_OVERFLOW}}) {
        time = ToSystemTime(At(row.first, 0));
        EXPECT_FALSE(SystemTimeToTimeT(time, t, false));
        EXPECT_THAT([&] { SystemTimeToTimeT(time, t, true); }, Raises<QelExceptSys>(row.second));
    }
}

}  // namespace
}  // namespace qelDate
