/*
 * Computes days of the week, week numbers and the dates on which weeks start. Everything rests on
 * DayOfWeekFrom, which counts days from a reference date whose weekday is known. The week
 * functions place 1 January within its week, let FirstWeekCounts decide whether that week is 0 or
 * 1, and count whole weeks from there. DateFromWeek reverses this, so both directions must be
 * given the same two rules.
 */
#include "QelUtils/dates/Weeks.h"

#include "QelUtils/dates/Arithmetic.h"
#include "QelUtils/dates/Calendar.h"
#include "QelUtils/dates/DateLocale.h"
#include "QelUtils/errors/Raise.h"
#include "QelUtils/text/Format.h"

namespace qelDate {
namespace {

constexpr Part kMostOfAWeek = 4;

Part DayOfWeekStartingOn(const QelDateDataType& value, Part firstDay) {
    return DayOfWeekFrom(value, ReferenceDate.date, ReferenceDate.weekday, firstDay);
}

}  // namespace

Part DayOfWeekFrom(const QelDateDataType& value, const QelDateDataType& reference, Part referenceWeekday,
                   Part firstDay) {
    // The remainder is negative when the sum is, so 7 is added and the remainder taken again. For
    // the reference Wednesday itself in a week from Sunday, (0 + 3 - 7) % 7 is -4, which becomes 3
    // and then day 4.
    const int offset = (DaysBetween(reference, value) + referenceWeekday - firstDay) % DaysPerWeek;
    return static_cast<Part>((offset + DaysPerWeek) % DaysPerWeek + 1);
}

Part DayOfWeekMonday(const QelDateDataType& value) {
    return DayOfWeekStartingOn(value, kMonday);
}

Part DayOfWeekSunday(const QelDateDataType& value) {
    return DayOfWeekStartingOn(value, kSunday);
}

Part DayOfWeekLocale(const QelDateDataType& value, bool userDefault) {
    return DayOfWeekStartingOn(value, GetDateLocale(userDefault, true).firstDayOfWeek);
}

Part DayOfWeek(const QelDateDataType& value, std::uint32_t weekdayRule) {
    if (!IsValidDate(value.date, false)) {
        return -1;
    }
    switch (weekdayRule) {
        case kMondayFirst:
            return DayOfWeekMonday(value);
        case kSundayFirst:
            return DayOfWeekSunday(value);
        default:
            // Unknown rules land here too and use the user's locale.
            return DayOfWeekLocale(value, weekdayRule != kSystemFirstDay);
    }
}

QelDateDataType FirstDayOfWeek(const QelDateDataType& value, std::uint32_t weekdayRule) {
    QelDateDataType first = value;
    // DayOfWeek gives -1 for an invalid date, which would move the result two days forward.
    if (!IsNullDate(value) && IsValidDate(value.date, false)) {
        SubtractDays(first, DayOfWeek(value, weekdayRule) - 1);
    }
    return first;
}

Part FirstWeekCounts(std::uint32_t firstWeekRule, Part offset, bool fixedRule) {
    switch (firstWeekRule) {
        case kFirstWeekAlways:
            return 1;
        case kFirstWeekFull:
            return offset == 0;
        case kFirstWeekFourDays:
            // The week has 7 - `offset` days in the new year, so an offset of 3 still counts and
            // one of 4 does not.
            return DaysPerWeek - offset >= kMostOfAWeek;
        case kSystemFirstWeek:
        case kUserFirstWeek:
            // The nested call sets `fixedRule`, so a locale whose own rule names a locale again
            // ends at the four-day rule instead of recursing without end.
            return FirstWeekCounts(fixedRule
                                       ? kFirstWeekFourDays
                                       : GetDateLocale(firstWeekRule == kUserFirstWeek, true).firstWeekRule,
                                   offset, true);
        default:
            throw QelExceptBaseArg(qelutils::kErrInvalidData, qelutils::Here(kCalendarUnit),
                                   StrVector(qelutils::Format("FirstWeek (%d-%d): %d", kFirstWeekAlways,
                                                              kUserFirstWeek, firstWeekRule)));
    }
}

Part WeekOfYear(const QelDateDataType& value, std::uint32_t firstWeekRule, std::uint32_t weekdayRule) {
    const QelDateDataType newYear = MakeDate(PackedHigh(value.date), 1, 1);
    const Part offset = DayOfWeek(newYear, weekdayRule) - 1;
    // Adding `offset` makes the count start at the first day of the week that holds 1 January. In
    // 2021, with weeks from Monday and the four-day rule, the offset is 4 and that week is 0: 3
    // January gives (2 + 4) / 7 = 0, and 4 January gives week 1.
    return static_cast<Part>(FirstWeekCounts(firstWeekRule, offset, false) +
                             (DaysBetween(newYear, value) + offset) / DaysPerWeek);
}

bool DateFromWeek(QelDateDataType& out, Part year, Part week, std::uint32_t firstWeekRule,
                  std::uint32_t weekdayRule, bool checkLow, bool throwOnError) {
    const QelDateDataType newYear = MakeDate(year, 1, 1);
    // Only the range check below heeds `throwOnError`; an unknown first-week rule raises here
    // regardless.
    const Part first = WeekOfYear(newYear, firstWeekRule, weekdayRule);
    const Part last = WeekOfYear(DateFromDayOfYear(year, DaysInYear(year)), firstWeekRule, weekdayRule);
    if ((checkLow && week < first) || week > last) {
        if (throwOnError) {
            throw QelExceptDateTime(kErrWeek,
                                    StrVector(qelutils::Format("%d: (0-%d): %d", year, first, last)));
        }
        return false;
    }
    out = FirstDayOfWeek(newYear, weekdayRule);
    // `first` is the number of the week that `out` now starts. For week 1 of 2021 under the rules
    // above, 28 December 2020 moves on by (1 - 0) * 7 days to 4 January.
    AddDays(out, (week - first) * DaysPerWeek);
    return true;
}

}  // namespace qelDate
