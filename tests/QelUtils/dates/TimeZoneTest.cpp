/*
 * Checks how time zone rules become dates and how those dates decide the offset between UTC and
 * local time. Biases are in minutes and are added to local time to get UTC, so zones east of
 * Greenwich have negative ones. Most tests pass a hand-made zone, which keeps them independent of
 * the host. Two go through the system instead: one replaces the call that reads the zone, the
 * other compares a whole year with what Windows computes.
 */
#include "QelUtils/dates/TimeZone.h"

#include "QelUtils/dates/Arithmetic.h"
#include "QelUtils/dates/DateFixture.h"
#include "QelUtils/dates/WindowsTime.h"
#include "support/ImportPatch.h"

namespace qelDate {
namespace {

/// Ten hours east of UTC, and eleven from the first Sunday of October to the first one of April.
TimeZoneInfo SouthernZone() {
    return {-600, -60, "", "", true, Rule(10, 1, 0, 2), Rule(4, 1, 0, 3)};
}

TEST(TimeZoneTest, FindsTheDayThatARuleNames) {
    // The arguments are month, week, weekday from Sunday as 0, hour and minute. Week 5 means the
    // last such day even if the month has four: the Sundays of March 2016 are the 6th, 13th, 20th
    // and 27th, so the rule gives the 27th.
    const std::pair<SYSTEMTIME, QelDateTimeDataType> rows[] = {
        {Rule(3, 5, 0, 2), At(20160327, 20000)},
        {Rule(10, 5, 0, 3), At(20161030, 30000)},
        {Rule(3, 5, 5, 0), At(20160325, 0)},
        {Rule(3, 1, 2, 0), At(20160301, 0)},
        {Rule(3, 2, 0, 2), At(20160313, 20000)},
        {Rule(12, 5, 0, 2), At(20161225, 20000)},
        {Rule(12, 5, 6, 23, 59), At(20161231, 235900)},
        {Rule(2, 5, 1, 2, 45), At(20160229, 24500)},
    };
    QelDateTimeDataType moment;
    for (const auto& [rule, expected] : rows) {
        TransitionDate(moment, 2016, rule);
        EXPECT_EQ(moment, expected);
    }
    EXPECT_THAT([&] { TransitionDate(moment, 2016, Rule(13, 1, 0, 2)); }, Raises(654));
    EXPECT_THAT([&] { TransitionDate(moment, 2016, Rule(3, 1, 0, 24)); }, Raises(656));
}

TEST(TimeZoneTest, GivesTheDaylightPeriodInLocalTimeAndInUtc) {
    QelDateTimeDataType start;
    QelDateTimeDataType end;
    ASSERT_TRUE(DaylightPeriod(2016, start, end, EasternZone(), true));
    // The period starts at 02:00 winter time and ends at 03:00 summer time; with offsets of two
    // and three hours both are midnight UTC.
    EXPECT_EQ(std::pair(start, end), std::pair(At(20160327, 0), At(20161030, 0)));
    ASSERT_TRUE(DaylightPeriod(2016, start, end, EasternZone(), false));
    // A zone without rules gives false and leaves start and end alone, so the next line still sees
    // the local times from the call before.
    EXPECT_FALSE(DaylightPeriod(2017, start, end, TimeZoneInfo(), true));
    EXPECT_EQ(std::pair(start, end), std::pair(At(20160327, 20000), At(20161030, 30000)));

    // For a date without a time, the day on which daylight time starts counts as daylight, and the
    // day on which it ends does not.
    for (const auto& [date, daylight] :
         {std::pair{20160326, false}, {20160327, true}, {20161029, true}, {20161030, false}}) {
        EXPECT_EQ(IsDaylightDate(On(date), EasternZone()), daylight) << date;
    }
    // South of the equator the period runs across the new year, so a plain test for start before
    // end would get January wrong.
    EXPECT_TRUE(IsDaylightDate(On(20160115), SouthernZone()));
    EXPECT_FALSE(IsDaylightDate(On(20160715), SouthernZone()));
    EXPECT_FALSE(IsDaylightDate(On(0), SouthernZone()));
}

TEST(TimeZoneTest, ConvertsBetweenUtcAndLocalTime) {
    // A daylight bias without rules must not be applied: midnight less 210 minutes is 20:30 on the
    // day before.
    const TimeZoneInfo withoutRules{210, -60, "", "", true};
    const struct {
        TimeZoneInfo zone;
        QelDateTimeDataType utc, local;
    } rows[] = {
        {EasternZone(), At(20160701, 90000), At(20160701, 120000)},
        {EasternZone(), At(20160101, 3000), At(20160101, 23000)},
        {EasternZone(), At(20160326, 235959), At(20160327, 15959)},
        {EasternZone(), At(20160327, 0), At(20160327, 30000)},
        {EasternZone(), At(20161029, 235959), At(20161030, 25959)},
        {EasternZone(), At(20161030, 10000), At(20161030, 30000)},
        {EasternZone(), At(99991231, 230000), At(100000101, 10000)},
        {SouthernZone(), At(20151231, 140000), At(20160101, 10000)},
        {SouthernZone(), At(20160701, 0), At(20160701, 100000)},
        {withoutRules, At(20160701, 0), At(20160630, 203000)},
        {SouthernZone(), At(0, 0), At(0, 0)},
        {SouthernZone(), At(0, 10000), At(0, 10000)},
        {SouthernZone(), At(-1, -1), At(-1, -1)},
    };
    // Values without a date and the invalid value pass through unchanged. At the spring change
    // local time jumps from 01:59:59 to 03:00:00.
    for (const auto& row : rows) {
        EXPECT_EQ(UtcToLocal(row.utc, row.zone), row.local);
        EXPECT_EQ(LocalToUtc(row.local, row.zone), row.utc);
    }
    // Tested in one direction because the way back is ambiguous: 02:00 local time occurs at 23:00
    // UTC and again at midnight UTC. The 02:59:59 row shows that such a time is read as daylight
    // time.
    EXPECT_EQ(UtcToLocal(At(20161030, 0), EasternZone()), At(20161030, 20000)) << "the hour that comes twice";
}

TEST(TimeZoneTest, GivesTheOffsetInHoursAndMinutes) {
    std::int16_t minutes = 0;
    EXPECT_EQ(ZoneOffset(At(20160701, 0), EasternZone(), &minutes, false, false), -3);
    EXPECT_EQ(minutes, -180);
    // The flag turns the sign around, giving local time minus UTC.
    EXPECT_EQ(ZoneOffset(On(20160701), EasternZone(), &minutes, true), 3);
    EXPECT_EQ(minutes, 180);
    // Without a date the offset is 0 and minutes is not written, so it still holds 180.
    EXPECT_EQ(ZoneOffset(At(0, 0), EasternZone(), &minutes, false, false), 0);
    EXPECT_EQ(ZoneOffset(On(0), EasternZone(), &minutes, false), 0);
    EXPECT_EQ(minutes, 180);

    // The last flag says that the value is local. 01:00 UTC is an hour after the change, but 01:00
    // local time is an hour before it.
    EXPECT_EQ(ZoneOffset(At(20160327, 10000), EasternZone(), nullptr, false, false), -3);
    EXPECT_EQ(ZoneOffset(At(20160327, 10000), EasternZone(), nullptr, false, true), -2);
    // The hours are cut towards zero: 330 minutes give 5, and the half hour shows only in the
    // minutes.
    EXPECT_EQ(ZoneOffset(On(20160701), TimeZoneInfo{-330, 0, "", "", true}, nullptr, false), -5);
}

/// The eastern zone's rules with half an hour of its standard offset in StandardBias, as the system gives it.
DWORD WINAPI GetSplitBiasZone(TIME_ZONE_INFORMATION* zone) {
    *zone = {.Bias = -90,
             .StandardName = L"Winter",
             .StandardDate = Rule(10, 5, 0, 3),
             .StandardBias = -30,
             .DaylightName = L"Summer",
             .DaylightDate = Rule(3, 5, 0, 2),
             .DaylightBias = -90};
    return TIME_ZONE_ID_STANDARD;
}

TEST(TimeZoneTest, CountsDaylightTimeFromTheBiasAloneAsWindowsDoes) {
    TimeZoneInfo zone;
    {
        // The patch lives for this block, so the replaced call is in effect just while the zone is
        // read.
        const ImportPatch patch(GetModuleHandleA(nullptr), "GetTimeZoneInformation", GetSplitBiasZone);
        ASSERT_TRUE(ReadTimeZoneInfo(zone, true));
    }
    EXPECT_EQ(zone.standardName + zone.daylightName, "WinterSummer");
    // The stored bias already includes StandardBias: -90 and -30 make -120. The daylight bias
    // still counts from Bias alone, so summer is -180; adding it to the stored bias would give
    // -210.
    EXPECT_EQ(zone.bias, -120);
    EXPECT_EQ(zone.daylightBias, -90);
    // UTC is local time plus Bias and StandardBias in winter, plus Bias and DaylightBias in summer.
    const std::pair<QelDateTimeDataType, QelDateTimeDataType> rows[] = {
        {At(20160701, 90000), At(20160701, 120000)},
        {At(20160101, 3000), At(20160101, 23000)},
        {At(20160327, 0), At(20160327, 30000)},
        {At(20161030, 10000), At(20161030, 30000)},
    };
    for (const auto& [utc, local] : rows) {
        EXPECT_EQ(UtcToLocal(utc, zone), local);
        EXPECT_EQ(LocalToUtc(local, zone), utc);
    }
    std::int16_t minutes = 0;
    EXPECT_EQ(ZoneOffset(At(20160701, 120000), zone, &minutes, false, true), -3);
    EXPECT_EQ(minutes, -180);
    EXPECT_EQ(ZoneOffset(At(20160101, 120000), zone, &minutes, false, true), -2);
    EXPECT_EQ(minutes, -120);
}

TEST(TimeZoneTest, AgreesWithWindowsAboutTheZoneOfTheHost) {
    TIME_ZONE_INFORMATION system;
    ASSERT_NE(GetTimeZoneInformation(&system), TIME_ZONE_ID_INVALID);
    // Seven shares no factor with 24, so the steps reach every hour of the day in the course of
    // the year.
    for (QelDateTimeDataType utc = At(20160101, 0); utc.date < 20170101; AddHours(utc, 7)) {
        SYSTEMTIME time = ToSystemTime(utc);
        SYSTEMTIME local;
        ASSERT_TRUE(SystemTimeToTzSpecificLocalTime(&system, &time, &local));
        ASSERT_EQ(UtcToLocal(utc, true), FromSystemTime(local));
    }
    EXPECT_TRUE(GetTimeZoneInfo(true).loaded);
}

}  // namespace
}  // namespace qelDate
