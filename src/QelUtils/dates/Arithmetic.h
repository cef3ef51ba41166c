#pragma once

#include <cstdint>

#include "QelUtils/dates/PackedValues.h"

namespace qelutils {

/// The absolute value. The lowest number has none and is returned as it is.
constexpr std::int32_t AbsLong(std::int32_t value) {
    return static_cast<std::int32_t>(value < 0 ? -std::int64_t{value} : value);
}

}  // namespace qelutils

namespace qelDate {

/// These move a value by `n` units, backwards for a negative `n`, and carry into the larger units. A step of
/// years or months keeps the day, so it may give 31 February: see ClampedDay. False says that the date has
/// left the years 1 to 9999, or had no month to count days from; the value is changed even so.
bool StepYears(QelDateDataType& value, std::int64_t n);
bool StepMonths(QelDateDataType& value, std::int64_t n);
bool StepDays(QelDateDataType& value, std::int64_t n);
bool StepHours(QelDateTimeDataType& value, std::int64_t n);
bool StepMinutes(QelDateTimeDataType& value, std::int64_t n);
bool StepSeconds(QelDateTimeDataType& value, std::int64_t n);

/// The same steps for callers that do not ask where they lead.
void AddYears(QelDateDataType& value, std::int32_t n);
void AddMonths(QelDateDataType& value, std::int32_t n);
void AddDays(QelDateDataType& value, std::int32_t n);
void AddHours(QelDateTimeDataType& value, std::int32_t n);
void AddMinutes(QelDateTimeDataType& value, std::int32_t n);
void AddSeconds(QelDateTimeDataType& value, std::int32_t n);

void SubtractYears(QelDateDataType& value, std::int32_t n);
void SubtractMonths(QelDateDataType& value, std::int32_t n);
void SubtractDays(QelDateDataType& value, std::int32_t n);
void SubtractHours(QelDateTimeDataType& value, std::int32_t n);
void SubtractMinutes(QelDateTimeDataType& value, std::int32_t n);
void SubtractSeconds(QelDateTimeDataType& value, std::int32_t n);

/// Add and Subtract under the names that are used with a count of 0 or more.
void IncreaseYears(QelDateDataType& value, std::int32_t n);
void IncreaseMonths(QelDateDataType& value, std::int32_t n);
void IncreaseDays(QelDateDataType& value, std::int32_t n);
void IncreaseHours(QelDateTimeDataType& value, std::int32_t n);
void IncreaseMinutes(QelDateTimeDataType& value, std::int32_t n);
void IncreaseSeconds(QelDateTimeDataType& value, std::int32_t n);

void DecreaseYears(QelDateDataType& value, std::int32_t n);
void DecreaseMonths(QelDateDataType& value, std::int32_t n);
void DecreaseDays(QelDateDataType& value, std::int32_t n);
void DecreaseHours(QelDateTimeDataType& value, std::int32_t n);
void DecreaseMinutes(QelDateTimeDataType& value, std::int32_t n);
void DecreaseSeconds(QelDateTimeDataType& value, std::int32_t n);

/// The boundaries of the unit that lie between `a` and `b`, negative when `b` is earlier: there is one month
/// between 31 January and 1 February. A count beyond 32 bits, as of the seconds in 69 years, raises
/// kErrTooLarge.
std::int32_t YearsBetween(const QelDateDataType& a, const QelDateDataType& b);
std::int32_t MonthsBetween(const QelDateDataType& a, const QelDateDataType& b);
std::int32_t DaysBetween(const QelDateDataType& a, const QelDateDataType& b);
std::int32_t HoursBetween(const QelDateTimeDataType& a, const QelDateTimeDataType& b);
std::int32_t MinutesBetween(const QelDateTimeDataType& a, const QelDateTimeDataType& b);
std::int32_t SecondsBetween(const QelDateTimeDataType& a, const QelDateTimeDataType& b);

}  // namespace qelDate
