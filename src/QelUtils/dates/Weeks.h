#pragma once

#include <cstdint>

#include "QelUtils/dates/PackedValues.h"

// Days of the week and week numbers. A rule that names a locale raises when that locale cannot be read.

namespace qelDate {

inline constexpr Part kMonday = 1;
inline constexpr Part kSunday = 7;

/// The day on which a week starts; that day has the number 1. Any other value counts as kUserFirstDay.
enum WeekdayRule : std::uint32_t {
    kMondayFirst,
    kSundayFirst,
    kSystemFirstDay,
    kUserFirstDay,
};

/// When the week that holds 1 January is week 1. Otherwise it is week 0.
enum FirstWeekRule : std::uint32_t {
    kFirstWeekAlways,
    kFirstWeekFull,      ///< All its days lie in the new year.
    kFirstWeekFourDays,  ///< At least four of them do.
    kSystemFirstWeek,
    kUserFirstWeek,
};

/// The Wednesday from which the days of the week are counted.
inline constexpr struct {
    QelDateDataType date{Pack(1800, 1, 1)};
    Part weekday = 3;
} ReferenceDate;

/// The day's number, 1 to 7, in a week that starts on `firstDay`. That and `referenceWeekday`, the day of the
/// week of `reference`, count from kMonday.
Part DayOfWeekFrom(const QelDateDataType& value, const QelDateDataType& reference, Part referenceWeekday,
                   Part firstDay);
Part DayOfWeekMonday(const QelDateDataType& value);
Part DayOfWeekSunday(const QelDateDataType& value);
Part DayOfWeekLocale(const QelDateDataType& value, bool userDefault);
/// -1 for an invalid date.
Part DayOfWeek(const QelDateDataType& value, std::uint32_t weekdayRule);

/// The first day of the date's week. A null or invalid date is returned as it is.
QelDateDataType FirstDayOfWeek(const QelDateDataType& value, std::uint32_t weekdayRule);

/// The number, 0 or 1, of the week that holds 1 January, which lies `offset` days into it. With `fixedRule`
/// no locale is asked and kFirstWeekFourDays stands in for its rule. An unknown rule raises kErrInvalidData.
Part FirstWeekCounts(std::uint32_t firstWeekRule, Part offset, bool fixedRule);

/// 0 to 54: a day is never counted to a week of another year.
Part WeekOfYear(const QelDateDataType& value, std::uint32_t firstWeekRule, std::uint32_t weekdayRule);

/// Stores the first day of a week, which may lie in the year before. A week after the year's last, or with
/// `checkLow` before its first, leaves `out` as it was and gives false or raises kErrWeek.
bool DateFromWeek(QelDateDataType& out, Part year, Part week, std::uint32_t firstWeekRule,
                  std::uint32_t weekdayRule, bool checkLow, bool throwOnError);

}  // namespace qelDate
