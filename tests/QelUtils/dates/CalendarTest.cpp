/*
 * Checks the calendar rules beneath the date types: packing, month and year lengths, validity, day
 * of the year, weekdays and week numbers. The validators share a convention: a flag chooses
 * between returning false and raising, and the error code tells the part at fault, 653 to 655 for
 * year, month and day and 656 to 658 for hour, minute and second. Some weekday and week tests
 * overwrite the locale records, which DateFixture sets up afresh for each test.
 */
#include "QelUtils/dates/Calendar.h"

#include <cmath>

#include "QelUtils/dates/DateFixture.h"
#include "QelUtils/dates/Weeks.h"

namespace qelDate {
namespace {

using CalendarTest = DateFixture;

TEST_F(CalendarTest, ReadsAndWritesPackedPartsUnchecked) {
    std::int32_t packed = 0;
    PackParts(packed, 2016, 3, 5);
    EXPECT_EQ(packed, 20160305);
    EXPECT_EQ(std::tuple(PackedHigh(packed), PackedMiddle(packed), PackedLow(packed)),
              std::tuple(2016, 3, 5));
    // Division truncates toward zero, so the sign survives in the low part alone. As a date, -1
    // therefore fails by its year 0, and as a time by its seconds.
    EXPECT_EQ(std::tuple(PackedHigh(-1), PackedMiddle(-1), PackedLow(-1)), std::tuple(0, 0, -1));
    SetPackedHigh(packed, 999);
    SetPackedMiddle(packed, 11);
    SetPackedLow(packed, 31);
    EXPECT_EQ(packed, 9991131);
}

TEST_F(CalendarTest, KnowsTheLengthsOfMonthsAndYears) {
    // 337 is the length of the other eleven months together. Year 0 counts as leap, being
    // divisible by 400.
    for (const auto& [year, february] : {std::pair{1900, 28}, {2000, 29}, {2015, 28}, {2016, 29}, {0, 29}}) {
        EXPECT_EQ(DaysInMonth(year, 2), february) << year;
        EXPECT_EQ(DaysInYear(year), 337 + february) << year;
        EXPECT_EQ(DaysInMonths(year, 1, 12), 337 + february) << year;
    }
    EXPECT_EQ(DaysInMonth(2015, 13), -1);
    EXPECT_EQ(DaysInMonth(2015, 0), -1);
    // An inverted range of months is empty, not an error.
    EXPECT_EQ(DaysInMonths(2015, 5, 4), 0);
}

// Parts are checked from the largest down, so 1340, with year 0, month 13 and day 40, reports the
// year. The date 0 stands for no date and passes.
TEST_F(CalendarTest, ChecksNameTheFirstPartAtFault) {
    for (const int date : {0, 10101, 20160229, 99991231}) {
        EXPECT_TRUE(IsValidDate(date, true)) << date;
    }
    // The year of the last one is 2016 in its low 16 bits.
    const std::pair<int, int> dates[] = {{101, 653},      {1340, 653},     {100000101, 653},
                                         {-1, 653},       {20161301, 654}, {20160001, 654},
                                         {21000229, 655}, {20160300, 655}, {675520305, 653}};
    for (const auto& row : dates) {
        EXPECT_FALSE(IsValidDate(row.first, false)) << row.first;
        EXPECT_THAT([&] { IsValidDate(row.first, true); }, Raises<QelExceptDateTime>(row.second))
            << row.first;
    }
    // The refused date is itself the error's argument, so an impossible date has to be writable.
    EXPECT_THAT([] { CheckDate(2016, 2, 30, true); }, RaisesWith(655, "02/30/16"));

    EXPECT_TRUE(CheckTime(23, 59, 59, true));
    for (const auto& row :
         {std::pair{246060, 656}, {126060, 657}, {120060, 658}, {-1, 658}, {655360000, 656}}) {
        EXPECT_FALSE(IsValidTime(row.first, false)) << row.first;
        EXPECT_THAT([&] { IsValidTime(row.first, true); }, RaisesWith(row.second, "")) << row.first;
    }
}

// Month 13 passes because the number is held against its bounds and not split into parts. NaN
// compares false with any number, so the check has to ask whether the value is inside the range,
// not whether it is outside.
TEST_F(CalendarTest, ChecksOnlyTheRangeOfANumber) {
    for (const double number : {0.0, 10101.0, 20161301.0, 99991231235959.0}) {
        EXPECT_TRUE(CheckDateTimeNumber(number, true)) << number;
    }
    for (const double number : {-1.0, 10100.0, 99991231235960.0, std::nan("")}) {
        EXPECT_FALSE(CheckDateTimeNumber(number, false)) << number;
    }
    EXPECT_THAT([] { CheckDateTimeNumber(10100, true); }, RaisesWith(650, "10100"));
}

TEST_F(CalendarTest, FindsTheDayOfTheYear) {
    EXPECT_EQ(DateFromDayOfYear(2016, 366).date, 20161231);
    // January and February 2015 have 59 days, so day 60 is 1 March.
    EXPECT_EQ(DateFromDayOfYear(2015, 60).date, 20150301);
    EXPECT_TRUE(DateFromDayOfYear(2016, 1).leap);
    EXPECT_THAT([] { DateFromDayOfYear(2015, 366); }, RaisesWith(655, "2015, 366"));
    EXPECT_THAT([] { DateFromDayOfYear(2015, 0); }, RaisesWith(655, "2015, 0"));
    EXPECT_THAT([] { DateFromDayOfYear(2015, -3); }, RaisesWith(655, "2015, -3"));
}

TEST_F(CalendarTest, NumbersTheDaysFromTheFirstDayOfTheWeek) {
    for (const auto& [date, weekday] :
         {std::pair{18000101, 3}, {17991231, 2}, {19700101, 4}, {10101, 1}, {20160306, 7}}) {
        EXPECT_EQ(DayOfWeek(On(date), kMondayFirst), weekday) << date;
    }
    const QelDateDataType sunday(20160306);
    // The records number Monday as 1 and Sunday as 7. With Saturday (6) as the first day Sunday is
    // day 2, and with Friday (5) it is day 3.
    UserLocale().firstDayOfWeek = 6;
    SystemLocale().firstDayOfWeek = 5;
    EXPECT_EQ(DayOfWeek(sunday, kSundayFirst), 1);
    EXPECT_EQ(DayOfWeek(sunday, kSystemFirstDay), 3);
    EXPECT_EQ(DayOfWeek(sunday, kUserFirstDay), 2);
    // An unknown choice falls back to the user's setting.
    EXPECT_EQ(DayOfWeek(sunday, 99), 2);
    EXPECT_EQ(DayOfWeek(On(20160230), kMondayFirst), -1);

    EXPECT_EQ(FirstDayOfWeek(sunday, kMondayFirst).date, 20160229);
    EXPECT_EQ(FirstDayOfWeek(sunday, kSundayFirst).date, 20160306);
    EXPECT_EQ(FirstDayOfWeek(On(0), kMondayFirst).date, 0);
}

// Days ahead of the first counted week get 0, not a week of the old year: 1 January 2016 is a
// Friday with three days left in its week, too few for the rule of four. Week 54 needs a leap year
// that starts on the last day of a week, as 2012 did with Monday first.
TEST_F(CalendarTest, NumbersTheWeeksByEachRule) {
    UserLocale().firstWeekRule = kFirstWeekAlways;
    SystemLocale().firstWeekRule = kUserFirstWeek;  // Counts as the rule of four days.
    const std::tuple<int, FirstWeekRule, int> rows[] = {
        {20150101, kFirstWeekFourDays, 1},  {20150105, kFirstWeekFourDays, 2},
        {20151231, kFirstWeekFourDays, 53}, {20160103, kFirstWeekFourDays, 0},
        {20160104, kFirstWeekFourDays, 1},  {20150104, kFirstWeekFull, 0},
        {20150105, kFirstWeekFull, 1},      {20180101, kFirstWeekFull, 1},
        {20121231, kFirstWeekAlways, 54},   {20160101, kUserFirstWeek, 1},
        {20160101, kSystemFirstWeek, 0},    {20150101, kSystemFirstWeek, 1},
    };
    for (const auto& [date, rule, week] : rows) {
        EXPECT_EQ(WeekOfYear(On(date), rule, kMondayFirst), week) << date << " by rule " << rule;
    }
    EXPECT_THAT([] { FirstWeekCounts(5, 0, false); }, RaisesWith<QelExceptBaseArg>(18, "FirstWeek (0-4): 5"));
}

TEST_F(CalendarTest, FindsTheFirstDayOfANumberedWeek) {
    const auto start = [](Part year, Part week, bool checkLow, bool throwOnError) {
        // The 7 is a marker that shows whether a refused call wrote to its output.
        QelDateDataType date(7);
        const bool found =
            DateFromWeek(date, year, week, kFirstWeekFourDays, kMondayFirst, checkLow, throwOnError);
        return std::pair(found, date.date);
    };
    EXPECT_EQ(start(2015, 1, true, true), std::pair(true, 20141229));
    EXPECT_EQ(start(2015, 53, true, true), std::pair(true, 20151228));
    EXPECT_EQ(start(2016, 1, true, true), std::pair(true, 20160104));
    // Without the check for a low week, week 0 is the seven days before week 1.
    EXPECT_EQ(start(2015, 0, false, true), std::pair(true, 20141222));
    EXPECT_EQ(start(2015, 0, true, false), std::pair(false, 7));
    EXPECT_THAT([&] { start(2015, 54, true, true); }, RaisesWith(664, "2015: (0-1): 53"));
}

}  // namespace
}  // namespace qelDate
