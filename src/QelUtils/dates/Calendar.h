#pragma once

#include <array>
#include <chrono>
#include <cstdint>

#include "QelUtils/dates/DateErrors.h"
#include "QelUtils/dates/PackedValues.h"

// The facts of the Gregorian calendar, extended back to the year 1, and the checks of dates and times.

namespace qelDate {

inline constexpr Part MinYear = 1;
inline constexpr Part MaxYear = 9999;
inline constexpr Part MonthsPerYear = 12;
inline constexpr Part HoursPerDay = 24;
inline constexpr Part MinutesPerHour = 60;
inline constexpr Part SecondsPerMinute = 60;
inline constexpr Part DaysPerWeek = 7;
inline constexpr Part WeeksPerYear = 52;
inline constexpr Part MinPackedDate = Pack(MinYear, 1, 1);
/// The lengths of the months 1 to 12 in a common year.
inline constexpr std::array<Part, 13> DaysPerMonth = {-1, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr bool IsCalendarYear(std::int64_t year) {
    return MinYear <= year && year <= MaxYear;
}

bool IsLeapYear(Part year);
Part DaysInYear(Part year);
/// -1 for a month outside 1 to 12.
Part DaysInMonth(Part year, Part month);
Part DaysInMonthOf(const QelDateDataType& value);
/// The days of the months `first` to `last` together; 0 when `first` is the later one.
std::int32_t DaysInMonths(Part year, Part first, Part last);
/// The day of the month, or the month's length when that is less.
Part ClampedDay(const QelDateDataType& value);

/// The year divided by 100: 20 for 2016.
Part Century(Part year);
Part CenturyOf(std::int32_t packedDate);

/// 1 for 1 January.
Part DayOfYear(Part year, Part month, Part day);
Part DayOfYearOf(const QelDateDataType& value);
/// Raises kErrDay when the year has no such day.
QelDateDataType DateFromDayOfYear(Part year, Part dayOfYear);

bool IsNullDate(const QelDateDataType& value);
bool IsNullDateTime(const QelDateTimeDataType& value);

/// The checks give true for a valid value, and the null date is one. Otherwise they give false, or raise
/// QelExceptDateTime with the code of the first part at fault, kErrYear to kErrSecond.
bool CheckDate(Part year, Part month, Part day, bool throwOnError);
bool CheckTime(Part hour, Part minute, Part second, bool throwOnError);
bool IsValidDate(std::int32_t packedDate, bool throwOnError);
bool IsValidTime(std::int32_t packedTime, bool throwOnError);
/// Checks only the range of a number that reads yyyymmdd or yyyymmddhhmmss, or is 0. Its code is
/// kErrDateTime.
bool CheckDateTimeNumber(double number, bool throwOnError);

/// A date with its leap mark, unchecked.
QelDateDataType MakeDate(Part year, Part month, Part day);

/// These leave `value` as it was when the check fails.
bool SetDate(QelDateDataType& value, Part year, Part month, Part day, bool check, bool throwOnError);
bool SetTime(QelDateTimeDataType& value, Part hour, Part minute, Part second, bool check, bool throwOnError);
bool SetPackedDate(QelDateDataType& value, std::int32_t packedDate);

/// These store the parts in any case, and tell whether they are valid.
bool GetDate(const QelDateDataType& value, Part& year, Part& month, Part& day);
bool GetTime(const QelDateTimeDataType& value, Part& hour, Part& minute, Part& second);

/// A date as a count of days, and back. A day beyond the end of its month runs on into the next one, and the
/// null date counts as 1 January of the year 0.
std::chrono::sys_days ToDayCount(const QelDateDataType& value);
QelDateDataType FromDayCount(std::chrono::sys_days day);

/// A packed time as the seconds since midnight, and back.
std::chrono::seconds ToSecondCount(std::int32_t packedTime);
std::int32_t FromSecondCount(std::chrono::seconds sinceMidnight);

}  // namespace qelDate
