/*
 * Finds the date of a day in a numbered week by stepping from the start of that week, and accepts
 * it only if it lies in the year asked for.
 */
#include "QelUtils/dates/DateValue.h"

#include "QelUtils/text/Format.h"

namespace qelDate {

QelDateDataType DateFromYearWeekDay(Part year, Part week, Part dayOfWeek, std::uint32_t firstWeekRule,
                                    std::uint32_t weekdayRule, bool throwOnError) {
    if (dayOfWeek < 1 || dayOfWeek > DaysPerWeek) {
        throw QelExceptDateTime(kErrDayOfWeek,
                                StrVector(qelutils::Format("(1-%d): %d", DaysPerWeek, dayOfWeek)));
    }
    QelDateDataType date;
    if (IsCalendarYear(year) && DateFromWeek(date, year, week, firstWeekRule, weekdayRule, true, false)) {
        AddDays(date, dayOfWeek - 1);
        // A week can straddle two years: with Monday weeks and the four-day rule, week 1 of 2015
        // starts on 29 December 2014, so days 1 to 3 are refused and day 4 is 1 January.
        if (PackedHigh(date.date) == year) {
            return date;
        }
    }
    if (throwOnError) {
        const std::string reached = DateAsText(date, false, false, false);
        throw QelExceptDateTime(kErrYear, StrVector(qelutils::Format("Year/Week/Day: Date (%d/%d: %s)", week,
                                                                     dayOfWeek, reached.c_str())));
    }
    return QelDateDataType();
}

}  // namespace qelDate
