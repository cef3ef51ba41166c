/*
 * Checks two layers of date arithmetic: free functions that step a packed record in place and
 * carry without validating, and the QelDate and QelDateTime methods and operators, which keep a
 * result inside the calendar or refuse it. A packed date is decimal yyyymmdd and a packed time
 * hhmmss, so 3015 means 00:30:15. The larger tests are tables of a start, an operation and an
 * expected result. DateFixture swaps in a fixed zone two hours east of UTC, on which the last test
 * depends.
 */
#include "QelUtils/dates/Arithmetic.h"

#include <climits>

#include "QelUtils/dates/DateFixture.h"
#include "QelUtils/dates/QelDateTime.h"

namespace qelDate {
namespace {

using ArithmeticTest = DateFixture;

// A month or year step leaves an impossible day alone, so 31 January plus a month is 20160231.
// Days carry by month length: 20160231 plus one day is 32, less February's 29, hence 3 March.
// Going 33 days back from 5 March 2015 gives -28; February's 28 makes that 0, which is still no
// day, so January's 31 is added too.
TEST_F(ArithmeticTest, StepsOnPackedDatesCarryButDoNotCheck) {
    const struct {
        int from;
        void (*step)(QelDateDataType&, std::int32_t);
        int n;
        int to;
    } rows[] = {
        {20160229, IncreaseYears, 1, 20170229},   {99991231, AddYears, 1, 100001231},
        {20160305, SubtractYears, -4, 20200305},  {10305, DecreaseYears, 1, 305},
        {20160131, IncreaseMonths, 1, 20160231},  {20151215, IncreaseMonths, 12, 20161215},
        {20151215, IncreaseMonths, 13, 20170115}, {20160315, DecreaseMonths, 3, 20151215},
        {20160315, AddMonths, -26, 20140115},     {20160301, DecreaseDays, 1, 20160229},
        {20150305, DecreaseDays, 33, 20150131},   {20151231, IncreaseDays, 367, 20170101},
        {20160231, AddDays, 0, 20160231},         {20160231, AddDays, 1, 20160303},
        {20160231, SubtractDays, 1, 20160230},
    };
    for (const auto& row : rows) {
        QelDateDataType date = MakeDate(PackedHigh(row.from), PackedMiddle(row.from), PackedLow(row.from));
        row.step(date, row.n);
        EXPECT_EQ(date.date, row.to) << row.from << " by " << row.n;
        // The record stores its leap flag beside the number, so a step into another year has to
        // refresh it, as from 20160229 to 20170229.
        EXPECT_EQ(date.leap, IsLeapYear(PackedHigh(row.to))) << row.from << " by " << row.n;
    }
}

// The start is 00:30:15, so adding 84585 seconds to the 1815 already passed makes exactly 86400,
// which must read as midnight of the next day and not as hour 24.
TEST_F(ArithmeticTest, StepsOnPackedTimesCarryIntoTheDate) {
    const struct {
        void (*step)(QelDateTimeDataType&, std::int32_t);
        int n;
        QelDateTimeDataType to;
    } rows[] = {
        {IncreaseHours, 49, At(20160303, 13015)},   {DecreaseHours, 1, At(20160229, 233015)},
        {IncreaseMinutes, 30, At(20160301, 10015)}, {DecreaseMinutes, 1471, At(20160228, 235915)},
        {IncreaseSeconds, 84585, At(20160302, 0)},  {DecreaseSeconds, 1815, At(20160301, 0)},
        {AddSeconds, -1816, At(20160229, 235959)},  {SubtractHours, -24, At(20160302, 3015)},
    };
    for (const auto& row : rows) {
        QelDateTimeDataType value = At(20160301, 3015);
        row.step(value, row.n);
        EXPECT_EQ(value, row.to) << row.n;
    }
}

// A difference counts changes of a unit, not its full lengths. From 23:30 to 00:10 is 40 minutes,
// but also one hour and one day, because midnight lies between.
TEST_F(ArithmeticTest, DifferencesCountTheBoundariesCrossed) {
    const struct {
        QelDateTimeDataType a, b;
        std::array<int, 6> counts;
    } rows[] = {
        {At(20160501, 233000), At(20160502, 1000), {0, 0, 1, 1, 40, 2400}},
        {At(20151231, 235959), At(20160101, 0), {1, 1, 1, 1, 1, 1}},
        {At(20160301, 0), At(20170301, 0), {1, 12, 365, 8760, 525600, 31536000}},
        {At(16000501, 100050), At(16000501, 100110), {0, 0, 0, 0, 1, 20}},
        {At(0, 105900), At(0, 110100), {0, 0, 0, 1, 2, 120}},
    };
    const auto between = [](const QelDateTimeDataType& a, const QelDateTimeDataType& b, int sign) {
        return std::array{sign * YearsBetween(a, b),   sign * MonthsBetween(a, b),
                          sign * DaysBetween(a, b),    sign * HoursBetween(a, b),
                          sign * MinutesBetween(a, b), sign * SecondsBetween(a, b)};
    };
    for (const auto& row : rows) {
        EXPECT_EQ(between(row.a, row.b, 1), row.counts);
        EXPECT_EQ(between(row.b, row.a, -1), row.counts);
    }
    // These 27759 days are 2398377600 seconds, more than a signed 32-bit count can hold, so the
    // call raises instead of wrapping.
    EXPECT_THAT([] { SecondsBetween(At(19400101, 0), At(20160101, 0)); }, Raises(10));
}

// Unlike the packed steps, these clamp the day to the month reached and return false when the
// result would leave 10101 to 99991231. The huge counts test the range check itself: 2016 + 65536
// is 2016 again in 16 bits, and INT_MIN has no positive counterpart.
TEST_F(ArithmeticTest, StepsOfADateClampTheDayAndStayInTheCalendar) {
    constexpr int kRefused = -1;
    const struct {
        int from;
        bool (QelDate::*step)(std::int32_t);
        int n;
        int to;
    } rows[] = {
        {20160131, &QelDate::AddMonths, 1, 20160229},
        {20170131, &QelDate::AddMonths, 1, 20170228},
        {20160331, &QelDate::AddMonths, -1, 20160229},
        {20160229, &QelDate::AddYears, 1, 20170228},
        {20160229, &QelDate::SubtractYears, 4, 20120229},
        {10101, &QelDate::AddDays, 3652058, 99991231},
        {10101, &QelDate::AddDays, 3652059, kRefused},
        {10101, &QelDate::SubtractDays, 1, kRefused},
        {10131, &QelDate::SubtractMonths, 1, kRefused},
        {99991201, &QelDate::AddMonths, 1, kRefused},
        {10000101, &QelDate::AddMonths, 12 * 9000, kRefused},
        {20160305, &QelDate::SubtractYears, 2016, kRefused},
        {20160305, &QelDate::AddYears, 65536, kRefused},
        {20160305, &QelDate::AddDays, INT_MAX, kRefused},
        {20160305, &QelDate::SubtractMonths, INT_MIN, kRefused},
        {0, &QelDate::AddYears, 0, 0},
        {0, &QelDate::AddYears, 5, kRefused},
        {0, &QelDate::AddMonths, 13, kRefused},
        {0, &QelDate::AddDays, 400, kRefused},
    };
    for (const auto& row : rows) {
        QelDate date(row.from);
        EXPECT_EQ((date.*row.step)(row.n), row.to != kRefused) << row.from << " by " << row.n;
        // A refused step must leave the date as it was, not half moved.
        EXPECT_EQ(date.GetPacked(), row.to == kRefused ? row.from : row.to) << row.from << " by " << row.n;
    }

    QelDate date(20161231);
    // Postfix ++ yields the date after the step here, unlike on a built-in integer.
    EXPECT_EQ((date++).GetPacked(), 20170101);
    EXPECT_EQ((--date).GetPacked(), 20161231);
}

TEST_F(ArithmeticTest, StepsOfAMomentStayInTheCalendar) {
    QelDateTime moment(At(20161231, 230000));
    // The steps pass 1 January 23:00, 1 January 00:00 and 31 December 23:59:59 before ending at
    // 23:50:59.
    EXPECT_TRUE(moment.AddDays(1) && moment.SubtractHours(23) && moment.AddSeconds(-1) &&
                moment.AddMinutes(-9));
    EXPECT_EQ(moment.GetData(false), At(20161231, 235059));
    EXPECT_FALSE(moment.AddHours(INT_MAX));
    EXPECT_FALSE(moment.AddMonths(-12 * 2016));
    EXPECT_EQ(moment.GetData(false), At(20161231, 235059));

    EXPECT_FALSE(QelDateTime(At(99991231, 235959)).AddSeconds(1));
    EXPECT_FALSE(QelDateTime(At(10101, 0)).SubtractMinutes(1));
    // A time without a date has no next day to carry into, so passing midnight is refused.
    EXPECT_FALSE(QelDateTime(At(0, 230000)).AddHours(1));
}

// The right operand is a span whose digits count years, months and days. 31 January 2016 plus
// 10101 passes through 31 February 2017, and one day more carries to 4 March; clamping in between
// would give 1 March.
TEST_F(ArithmeticTest, SpansClampOnlyTheFinalDay) {
    const auto date = [](int packed) { return QelDate(On(packed)); };
    EXPECT_EQ((date(20160131) + date(100)).GetPacked(), 20160229);
    EXPECT_EQ((date(20160331) - date(101)).GetPacked(), 20160229);
    EXPECT_EQ((date(20160131) + date(10101)).GetPacked(), 20170304);
    EXPECT_EQ((date(20160229) + date(10100)).GetPacked(), 20170329);
    EXPECT_EQ((date(0) + date(20160305)).GetPacked(), 20160305);
    // The sum would fall on the day after 99991231, so the left operand comes back unchanged.
    EXPECT_EQ((date(99981231) + date(10001)).GetPacked(), 99981231);

    const QelDateTime start(At(20160331, 120000));
    EXPECT_EQ((start + QelDateTime(At(100, 10203))).GetData(false), At(20160430, 130203));
    EXPECT_EQ((start - QelDateTime(At(100, 120001))).GetData(false), At(20160229, 235959));
}

TEST_F(ArithmeticTest, ComparesByDateAndThenByTime) {
    const QelDateTime ordered[] = {QelDateTime(), QelDateTime(At(20160305, 90000)),
                                   QelDateTime(At(20160305, 100000)), QelDateTime(At(20160306, 0))};
    for (const QelDateTime& a : ordered) {
        for (const QelDateTime& b : ordered) {
            // The array ascends, so comparing element addresses gives the expected answer for each
            // pair.
            EXPECT_EQ(std::tuple(a == b, a < b, a >= b), std::tuple(&a == &b, &a < &b, &a >= &b));
        }
    }
    EXPECT_TRUE(QelDate() < QelDate(10101));
    EXPECT_TRUE(QelDate(QelDateDataType(20160305, false)) == QelDate(QelDateDataType(20160305, true)));
}

// The moments hold UTC but are compared in local time: 21:59:59 and 22:00:00 become 23:59:59 and
// midnight of New Year, so each unit differs by 1.
TEST_F(ArithmeticTest, DifferencesOfMomentsUseTheLocalClock) {
    const QelDateTime a(At(20151231, 215959));
    const QelDateTime b(At(20151231, 220000));
    for (const auto diff : {QelDateTime::DiffYears, QelDateTime::DiffMonths, QelDateTime::DiffDays,
                            QelDateTime::DiffHours, QelDateTime::DiffMinutes, QelDateTime::DiffSeconds}) {
        EXPECT_EQ(diff(a, b), 1);
    }
    // Locally these are 01:00 and 03:00, since summer time skips the hour from 02:00 that night;
    // one elapsed hour therefore counts as 2.
    EXPECT_EQ(QelDateTime::DiffHours(QelDateTime(At(20160326, 230000)), QelDateTime(At(20160327, 0))), 2);

    const QelDate earlier(20150115);
    const QelDate later(20170115);
    EXPECT_EQ(QelDate::DiffYears(earlier, later), 2);
    EXPECT_EQ(QelDate::DiffMonths(earlier, later), 24);
    EXPECT_EQ(QelDate::DiffDays(later, earlier), -731);
}

}  // namespace
}  // namespace qelDate
