/*
 * Checks the date type and the date-with-time type from construction to output. A moment is stored
 * in UTC, and a flag on many calls chooses between that stored view and local time, which here is
 * two hours ahead in winter and three in summer. Expected values are packed decimals, so
 * At(20160305, 100000) is 5 March 2016, 10:00:00. Refused input must leave the old value in place
 * and is reported by a false result or by a numbered exception. A small subclass overrides the
 * change and validity hooks to show how the base classes react to them.
 */
#include <functional>

#include "QelUtils/dates/DateFixture.h"
#include "QelUtils/dates/QelDateTime.h"

namespace qelDate {
namespace {

using DateValuesTest = DateFixture;

/// A value whose hooks count and can refuse.
template <class Value>
struct Hooked : Value {
    using Value::Value;
    using Value::operator=;

    // The comma operator counts the call first and then returns the verdict, so a refused change
    // is counted too.
    bool OnChange() override { return ++changes, accepts; }
    bool IsValid() const override { return valid; }

    int changes = 0;
    bool accepts = true;
    bool valid = true;
};

TEST_F(DateValuesTest, ANewValueIsNull) {
    const QelDateTime moment;
    EXPECT_TRUE(moment.IsNull());
    EXPECT_EQ(moment.GetYear(true), 0);
    EXPECT_EQ(moment.ToTimeT(true), 0);
    EXPECT_EQ(moment.AsNumber(true), 0);
    EXPECT_EQ(moment.AsString(true, true, false), "");
    EXPECT_TRUE(QelDate(moment).IsNull());
    EXPECT_TRUE(QelDateTime(QelDate()).IsNull());
    EXPECT_EQ(QelDate().MonthName(true), "");
    // A time without a date already counts as a value, even one second past midnight.
    EXPECT_TRUE(QelDateTime(At(0, 1)).HasValue());
}

TEST_F(DateValuesTest, ADateRefusesInvalidParts) {
    // Building from three parts throws on a day that does not exist, while building from a packed
    // number gives a null date.
    EXPECT_THAT([] { QelDate(2016, 2, 30); }, RaisesWith(651, "02/30/16"));
    EXPECT_TRUE(QelDate(20160230).IsNull());

    QelDate date(2016, 2, 29);
    // Set and SetPacked report a bad day by returning false; assignment and SetDayOfYear throw.
    // After all five refusals the date must still be 29 February.
    EXPECT_FALSE(date.Set(2016, 2, 30));
    EXPECT_FALSE(date.SetPacked(20160230));
    EXPECT_THAT([&] { date = 20160230; }, Raises(655));
    // 2015 has 365 days, so day 366 fails as a day (655), while 10000 fails as a year (653).
    EXPECT_THAT([&] { date.SetDayOfYear(2015, 366); }, Raises(655));
    EXPECT_THAT([&] { date.SetDayOfYear(10000, 1); }, Raises(653));
    EXPECT_EQ(std::tuple(date.GetYear(), date.GetMonth(), date.GetDay()), std::tuple(2016, 2, 29));
    EXPECT_TRUE(date.IsLeapYear());

    // Three zeros are not an invalid date: they are accepted and make the value null.
    EXPECT_TRUE(date.Set(0, 0, 0));
    EXPECT_TRUE(date.IsNull());
    // Raw data is taken unchecked by the constructor, so month 13 is found only when CheckValue
    // looks at it.
    EXPECT_THAT([] { QelDate(On(20161301)).CheckValue(true); }, Raises(654));
}

TEST_F(DateValuesTest, AMomentRefusesInvalidParts) {
    EXPECT_THAT([] { QelDateTime(2016, 2, 30, true); }, RaisesWith(651, "02/30/16"));
    EXPECT_THAT([] { QelDateTime(2016, 2, 30, 10, 9, 8, true); }, RaisesWith(651, ",  30, 2016 10:09"));
    EXPECT_THAT([] { QelDateTime(2016, 3, 5, 24, 0, 0, true); }, Raises(651));
    // The parts are valid, but local midnight on 1 January of year 1 is 22:00 UTC on the day
    // before, which lies outside the supported years. That has its own code, 652 instead of 651.
    EXPECT_THAT([] { QelDateTime(1, 1, 1, true); }, RaisesWith(652, "Monday, January 01, 0001 00:00"));

    QelDateTime moment(2016, 3, 5, 10, 0, 0, false);
    EXPECT_FALSE(moment.Set(2017, 1, 1, 24, 0, 0, true));
    EXPECT_FALSE(moment.SetDate(2016, 2, 30, false));
    EXPECT_FALSE(moment.SetTime(10, 60, 0, false));
    EXPECT_FALSE(moment.SetPackedDate(20160230, false, true));
    // Fails for the same reason as the constructor above: the date is fine, but local midnight on
    // it has no UTC counterpart in range.
    EXPECT_FALSE(moment.SetPackedDate(10101, true, false));
    EXPECT_EQ(moment.GetData(false), At(20160305, 100000));
    EXPECT_THAT([] { QelDateTime(At(20160305, 106000)).CheckValue(true); }, Raises(657));
}

TEST_F(DateValuesTest, SettersWorkOnTheLocalOrTheStoredView) {
    // The moment is 23:30 on 4 March in UTC, and 01:30 on 5 March in local time.
    const struct {
        // The flag says which view the setter edits; the result is then compared in UTC. SetDate
        // with 1 July keeps 01:30 in the local view, and with the summer offset of three hours
        // that is 22:30 UTC on 30 June. In the stored view it keeps 23:30, so the result is 23:30
        // UTC on 1 July.
        std::function<void(QelDateTime&, bool)> set;
        QelDateTimeDataType local, utc;
    } rows[] = {
        {[](auto& m, bool local) { m.Set(2016, 7, 1, 10, 9, 8, local); }, At(20160701, 70908),
         At(20160701, 100908)},
        {[](auto& m, bool local) { m.SetDate(QelDate(20160701), local); }, At(20160630, 223000),
         At(20160701, 233000)},
        {[](auto& m, bool local) { m.SetTime(12, 0, 0, local); }, At(20160305, 100000), At(20160304, 120000)},
        {[](auto& m, bool local) { m.SetPackedDate(20170101, local, true); }, At(20161231, 233000),
         At(20170101, 233000)},
        {[](auto& m, bool local) { m.SetPackedDate(20170101, local, false); }, At(20161231, 220000),
         At(20170101, 0)},
        {[](auto& m, bool local) { m.ClearTime(local); }, At(20160304, 220000), At(20160304, 0)},
        {[](auto& m, bool local) { m.SetFromTimeT(86400, local, true); }, At(19700101, 220000),
         At(19700102, 0)},
        {[](auto& m, bool local) { m.SetFromNumber(20160305100000, local, true); }, At(20160305, 80000),
         At(20160305, 100000)},
        {[](auto& m, bool local) { m.SetFromText("12", "%H", local, true, nullptr); }, At(20160305, 103000),
         At(20160304, 123000)},
    };
    for (const auto& row : rows) {
        for (const bool local : {true, false}) {
            // A fresh moment for each run keeps one setter's result from becoming the next one's
            // starting point.
            QelDateTime moment(2016, 3, 5, 1, 30, 0, true);
            row.set(moment, local);
            EXPECT_EQ(moment.GetData(false), local ? row.local : row.utc);
            // 2016 is the one leap year among the results; 2017 and 1970 are not.
            EXPECT_EQ(moment.IsLeapYear(false), moment.GetYear(false) == 2016);
        }
    }
}

// A time that has no date yet is not shifted between zones. 01:00 therefore stays 01:00 until the
// date arrives, and only then does the whole become 23:00 UTC on 4 March.
TEST_F(DateValuesTest, ATimeMayBeSetBeforeItsDate) {
    QelDateTime moment;
    ASSERT_TRUE(moment.SetTime(1, 0, 0, true));
    ASSERT_TRUE(moment.SetDate(2016, 3, 5, true));
    EXPECT_EQ(moment.GetData(false), At(20160304, 230000));
}

TEST_F(DateValuesTest, TheLocalViewMayLieInTheNextYear) {
    // Two hours on from 23:30:07 on 31 December 2015 is 01:30:07 on 1 January 2016, so year,
    // month, day and leap year all differ between the views.
    const QelDateTime moment(2015, 12, 31, 23, 30, 7, false);
    std::array<std::uint16_t, 6> p{};
    ASSERT_TRUE(moment.Get(p[0], p[1], p[2], p[3], p[4], p[5], true));
    EXPECT_THAT(p, testing::ElementsAre(2016, 1, 1, 1, 30, 7));
    EXPECT_EQ(p, (std::array{moment.GetYear(true), moment.GetMonth(true), moment.GetDay(true),
                             moment.GetHour(true), moment.GetMinute(true), moment.GetSecond(true)}));
    EXPECT_TRUE(moment.IsLeapYear(true));
    EXPECT_FALSE(moment.IsLeapYear(false));
    EXPECT_EQ(moment.AsNumber(true), 20160101013007);
    EXPECT_EQ(moment.ToTimeT(true) - static_cast<std::time_t>(moment), 7200);
    EXPECT_EQ(moment.DayOfYear(), 365);
    // The flag of these two calls picks the full or the short name, not the local view: 31
    // December 2015 was a Thursday, and 1 January a Friday.
    EXPECT_EQ(moment.DayName(true) + moment.MonthName(false), "ThursdayDec");

    // Turning a moment into a date takes the local day. Assigning a date to a moment goes the
    // other way and means local midnight, which is 22:00 UTC on the day before.
    const QelDate date(moment);
    EXPECT_EQ(date.GetPacked(), 20160101);
    QelDateTime midnight = moment;
    midnight = date;
    EXPECT_EQ(midnight.GetData(false), At(20151231, 220000));
}

TEST_F(DateValuesTest, TakesTheCurrentTimeInUtc) {
    // One second of slack on both sides keeps the comparison true when the clock ticks between the
    // calls. The dates are compared as a range as well, since midnight UTC may pass during the
    // test.
    const QelDateTime before(std::time(nullptr) - 1, false);
    const QelDateTime now = QelDateTime().SetNow();
    const QelDate today = QelDate().SetToday();
    const QelDateTime after(std::time(nullptr) + 1, false);
    EXPECT_TRUE(before <= now && now <= after);
    EXPECT_TRUE(before.GetDate(false) <= today && today <= after.GetDate(false));
}

TEST_F(DateValuesTest, ReadsNumbersThatAreMoments) {
    // A fraction is rounded to the nearest second, so 58.6 becomes 59.
    QelDateTime moment(20160305095958.6, false);
    EXPECT_EQ(static_cast<double>(moment), 20160305095959);
    // Refused in turn: too few digits, a negative number, a date without its six time digits,
    // second 60, 30 February and hour 24.
    for (const double number :
         {5000.0, -1.0, 20160305.0, 99991231235960.0, 20160230000000.0, 20160305240000.0}) {
        EXPECT_FALSE(moment.SetFromNumber(number, false, false)) << number;
    }
    EXPECT_THAT([&] { moment = 5000.0; }, RaisesWith(18, "5000"));
    EXPECT_THAT([&] { moment = std::time_t{-7}; }, RaisesWith<QelExceptBaseArg>(18, "-7"));
    EXPECT_EQ(moment.GetData(false), At(20160305, 95959));
    // Zero means null for both number types, so the first second of 1970 cannot be set from a
    // time_t.
    EXPECT_TRUE((moment = 0.0).IsNull());
    EXPECT_TRUE(QelDateTime(std::time_t{0}, true).IsNull());

    QelDate date;
    // The count is read as local time: midnight on 3 January 1970 is 22:00 UTC on 2 January, and
    // that day is the one kept, hence 86400 below.
    EXPECT_TRUE(date.SetFromTimeT(2 * 86400, true, true));
    EXPECT_FALSE(date.SetFromTimeT(-7, false, false));
    EXPECT_EQ(date.ToTimeT(), 86400);
}

TEST_F(DateValuesTest, ReadsTexts) {
    EXPECT_EQ(QelDateTime("03/05/16 10:00:07", nullptr, true).GetData(false), At(20160305, 80007));
    EXPECT_EQ(QelDate("03/05/16", "").GetPacked(), 20160305);
    // A format without a year leaves a new date null, because there is no earlier year to fall
    // back on.
    EXPECT_TRUE(QelDate("05.03", "%d.%m").IsNull());

    QelDate date(20160305);
    const char* end = nullptr;
    // Here the year comes from the date's present value, and 29 February fits because 2016 is a
    // leap year. The hour is read and dropped, and end points just behind it.
    ASSERT_TRUE(date.SetFromText("29.02 10 on", "%d.%m %H", true, &end));
    EXPECT_STREQ(end, " on");
    // The year alone would change to 2017, which has no 29 February, so the date stays as it was.
    EXPECT_FALSE(date.SetFromText("2017", "%Y", false, nullptr));
    EXPECT_THAT([&] { date.SetFromText("2017", "%Y", true, nullptr); }, Raises(655));
    EXPECT_EQ(date.GetPacked(), 20160229);

    QelDateTime moment(At(20160305, 0));
    // The valid day 6 must not be kept when hour 24 is refused: a text is applied as a whole or
    // not at all.
    EXPECT_THAT([&] { moment.SetFromText("06 24", "%d %H", false, true, nullptr); }, Raises(656));
    EXPECT_EQ(moment.GetData(false), At(20160305, 0));
}

TEST_F(DateValuesTest, WritesTexts) {
    const QelDateTime moment(2016, 3, 5, 1, 0, 7, true);
    EXPECT_EQ(moment.AsString(true, true, false), "03/05/16 01:00:07");
    EXPECT_EQ(moment.AsString(true, false, false), "03/05/16 01:00");
    EXPECT_EQ(moment.AsString(false, false, true), "Friday, March 04, 2016 23:00");
    // Minutes are not asked for, so 23:07 is the hour followed by the seconds.
    EXPECT_EQ(moment.AsString(kYearPart | kHourPart | kSecondPart, false, true, false), "16 23:07");
    // The order of the flags depends on the overload. Without a part mask the local flag comes
    // last; with one it follows the mask directly. Swapping them would give the stored day, 4
    // March. AsTimeString differs in the same way.
    EXPECT_EQ(moment.AsDateString(false, true), "03/05/16");
    EXPECT_EQ(moment.AsDateString(kDayPart | kYearPart, true, false), "05/16");
    EXPECT_EQ(moment.AsTimeString(true, false), "23:00:07");
    EXPECT_EQ(moment.AsTimeString(kHourPart | kSecondPart, false, true), "23:07");

    const QelDate date(20160305);
    EXPECT_EQ(date.AsString(true), "Saturday, March 05, 2016");
    EXPECT_EQ(date.AsString(kMonthPart | kYearPart, false), "03/16");
    EXPECT_EQ(date.AsString(kTimeParts, false), "");
}

TEST_F(DateValuesTest, AnswersCalendarQueries) {
    // 00:30 UTC on Sunday, 27 March 2016 is half an hour after daylight time began, so the offset
    // is already three hours. With Monday first, Sunday is day 7 of the week that began on the
    // 21st.
    QelDateTime moment(At(20160327, 3000));
    EXPECT_EQ(moment.FirstDayOfWeek(kMondayFirst).GetData(false), At(20160321, 3000));
    EXPECT_EQ(moment.DayOfWeek(kMondayFirst), 7);
    EXPECT_EQ(moment.WeekOfYear(kFirstWeekFourDays, kMondayFirst), 12);
    EXPECT_TRUE(moment.IsDaylightSaving(true));
    EXPECT_EQ(moment.TimeZoneOffset(nullptr, true, true), 3);
    // January and February 2015 have 59 days together, so day 60 is 1 March. The time of day is
    // kept.
    EXPECT_TRUE(moment.SetDayOfYear(2015, 60));
    EXPECT_EQ(moment.GetData(false), At(20150301, 3000));

    const QelDate date(20160205);
    EXPECT_EQ(date.DaysInMonth(), 29);
    EXPECT_FALSE(date.IsDaylightSaving(true));
    EXPECT_EQ(date.TimeZoneOffset(nullptr, false, true), -2);
    // 65535 is the answer of the unsigned getters when the value is not usable.
    EXPECT_EQ(QelDate(On(20160230)).DayOfWeek(kMondayFirst), 65535);
}

TEST_F(DateValuesTest, SetsADayOfANumberedWeek) {
    QelDateTime moment(At(20000101, 120000));
    const auto set = [&](std::uint16_t year, Part week, Part day, bool throwOnError) {
        return moment.SetYearWeekDay(year, week, day, kFirstWeekFourDays, kMondayFirst, throwOnError);
    };
    // 1 January 2015 was a Thursday, so week 1 begins on Monday, 29 December 2014. Day 4 is 1
    // January itself, but day 3 is 31 December 2014 and is refused because it lies outside the
    // year asked for.
    EXPECT_TRUE(set(2015, 1, 4, true));
    EXPECT_FALSE(set(2015, 1, 3, false));
    EXPECT_FALSE(set(2015, 54, 1, false));
    EXPECT_FALSE(set(0, 9, 2, false));
    EXPECT_THAT([&] { set(2015, 1, 3, true); }, RaisesWith(653, "Year/Week/Day: Date (1/3: 12/31/14)"));
    // A day number outside 1 to 7 throws even when throwOnError is false.
    EXPECT_THAT([&] { set(2015, 1, 0, false); }, RaisesWith(665, "(1-7): 0"));
    // The successful call also cleared the time, which was 12:00 before.
    EXPECT_EQ(moment.GetData(false), At(20150101, 0));
}

TEST_F(DateValuesTest, OnChangeRunsAfterAChangeAndGivesTheResult) {
    Hooked<QelDateTime> moment(2016, 3, 5, false);
    const QelDateTime& itself = moment;
    // None of these runs the hook: assigning the object to itself, SetPackedDate, this form of
    // SetFromNumber, hour 24, and a year that would be 11016.
    moment.QelDateTime::operator=(itself);
    moment.SetPackedDate(20160306, false, false);
    moment.SetFromNumber(20160307000000, false, false, true);
    moment.SetTime(24, 0, 0, false);
    moment.AddYears(9000);
    EXPECT_EQ(moment.changes, 0);

    // Four calls, four changes: SetNow, ClearTime, the addition and the assignment.
    moment.SetNow().ClearTime(false) += QelDateTime(At(1, 0));
    moment.QelDateTime::operator=(QelDateTime(At(20160305, 0)));
    EXPECT_EQ(moment.changes, 4);

    // A refusal by the hook changes the result, not the value. The hook runs after the change, so
    // both the new time and the added day remain.
    moment.accepts = false;
    EXPECT_FALSE(moment.SetTime(10, 0, 0, false));
    EXPECT_FALSE(moment.AddDays(1));
    EXPECT_EQ(moment.GetData(false), At(20160306, 100000));

    Hooked<QelDate> date;
    // SetToday on a date does not run the hook; the two assignments and SetNull below do.
    date.SetToday();
    EXPECT_EQ(date.changes, 0);
    date = 20160305;
    date = moment;
    date.SetNull();
    EXPECT_EQ(date.changes, 3);
}

TEST_F(DateValuesTest, AValueThatIsValidDeniesIsNotUsed) {
    Hooked<QelDateTime> moment(2016, 3, 5, false);
    moment.valid = false;
    // The value counts as null although its data is still there, as GetData shows at the end.
    // Getters answer with 65535, 0 or -1 depending on their type.
    EXPECT_TRUE(moment.IsNull());
    EXPECT_EQ(moment.GetHour(false), 65535);
    EXPECT_EQ(moment.DaysInMonth(false), 65535);
    EXPECT_EQ(moment.GetPackedDate(false), 0);
    EXPECT_EQ(moment.ToTimeT(false), -1);
    EXPECT_EQ(moment.AsNumber(false), -1);
    EXPECT_EQ(moment.AsString(true, true, false), "");
    // Each operand must be false for the next one to run, so a false result covers the whole
    // chain.
    EXPECT_FALSE(moment.SetTime(10, 0, 0, false) || moment.AddDays(1) || moment.CheckValue(true) ||
                 moment.SetFromText("10", "%H", false, true, nullptr) || moment.IsLeapYear(false));
    // Calculations throw instead, and name the raw packed date in the message.
    EXPECT_THAT([&] { moment.DayOfYear(); }, RaisesWith(651, "20160305"));
    EXPECT_THAT([&] { QelDateTime::DiffDays(QelDateTime(), moment); }, RaisesWith(651, "20160305"));
    EXPECT_EQ(moment.GetData(false), At(20160305, 0));

    Hooked<QelDate> date(10101);
    date.valid = false;
    EXPECT_EQ(date.GetYear(), 65535);
    // With dates, a denied operand gives a difference of -1, and adding it changes nothing.
    EXPECT_EQ(QelDate::DiffDays(date, QelDate(20160305)), -1);
    EXPECT_EQ((QelDate(20160305) + date).GetPacked(), 20160305);
    EXPECT_FALSE(QelDateTime().SetDate(date, false));
}

}  // namespace
}  // namespace qelDate
