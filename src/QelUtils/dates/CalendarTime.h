#pragma once

#include <ctime>

#include "QelUtils/dates/PackedValues.h"

// Conversions to and from the C run time's `tm` and `time_t`. A `time_t` counts UTC seconds from 1970 on and
// has 32 bits, so it ends in January 2038; 0 stands for the null value.

namespace qelDate {

/// The `time_t` of a value that has none.
inline constexpr std::time_t kNoTimeT = -1;

/// Fills all fields of `out`. A negative `t` gives zeros and false.
bool UtcBreakdown(std::time_t t, std::tm& out);
/// Reads the fields as UTC; those beyond their range carry over. Gives kNoTimeT outside the range of
/// `time_t`.
std::time_t UtcToTimeT(const std::tm& fields);

/// These write the date, the time, and whether that moment, read as UTC, lies in daylight time; `tm_wday` and
/// `tm_yday` stay as they are. A year before 1900, or a null or invalid value, gives zeros and false.
bool PartsToTm(Part year, Part month, Part day, Part hour, Part minute, Part second, std::tm& out);
bool DatePartsToTm(Part year, Part month, Part day, std::tm& out);
bool DateToTm(const QelDateDataType& value, std::tm& out);
bool DateTimeToTm(const QelDateTimeDataType& value, std::tm& out);

/// 0 for a null value, kNoTimeT for one that is invalid or out of range.
std::time_t DateToTimeT(const QelDateDataType& value);
std::time_t DateTimeToTimeT(const QelDateTimeDataType& value);

/// These give the failure marker for a negative `t` and for invalid fields.
QelDateTimeDataType TimeTToDateTime(std::time_t t);
QelDateTimeDataType TmToDateTime(const std::tm& fields);

/// These store the UTC value of `t`, which with `local` counts local time. A failure leaves `out` as it was,
/// and gives false or raises kErrInvalidData.
bool DateFromTimeT(QelDateDataType& out, std::time_t t, bool local, bool throwOnError);
bool DateTimeFromTimeT(QelDateTimeDataType& out, std::time_t t, bool local, bool throwOnError);

}  // namespace qelDate
