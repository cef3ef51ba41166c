#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "QelUtils/dates/PackedValues.h"

// The rules are pure functions of a zone record. Each has a second form that takes `throwOnError` in its
// place and applies them to GetTimeZoneInfo(throwOnError).

namespace qelDate {

struct TimeZoneInfo {
    std::int16_t bias = 0;          ///< The minutes to add to local standard time to get UTC.
    std::int16_t daylightBias = 0;  ///< The minutes to add to that, less `standardBias`, in daylight time.
    std::string standardName;
    std::string daylightName;
    bool loaded = false;
    /// When daylight time starts and ends, as TransitionDate reads them. A zone without it starts in month 0.
    SYSTEMTIME daylightStart{};
    SYSTEMTIME daylightEnd{};
    /// The part of `bias` that the system gives as its StandardBias. Daylight time does without it, since
    /// the system reckons that from its Bias alone.
    std::int16_t standardBias = 0;
};

/// Reads the system's zone. A failure leaves `zone` as it was, and gives false or raises QelExceptSys.
bool ReadTimeZoneInfo(TimeZoneInfo& zone, bool throwOnError);

/// The process-wide record, read once; any thread may call this. While the reading fails and does not raise,
/// the result is a record of UTC that is not `loaded`.
TimeZoneInfo& GetTimeZoneInfo(bool throwOnError);

/// The moment that a rule names in a year: at wHour:wMinute on occurrence wDay (5 is the last) of wDayOfWeek
/// (0 is Sunday) in wMonth. An invalid year, month or time raises as CheckDate and CheckTime do.
void TransitionDate(QelDateTimeDataType& out, Part year, const SYSTEMTIME& rule);

/// When daylight time starts and ends in a year, in local time or with `utc` in UTC. South of the equator the
/// end is the earlier one. A zone without daylight time gives false and leaves both as they were.
bool DaylightPeriod(Part year, QelDateTimeDataType& start, QelDateTimeDataType& end, const TimeZoneInfo& zone,
                    bool utc);
bool DaylightPeriod(Part year, QelDateTimeDataType& start, QelDateTimeDataType& end, bool utc,
                    bool throwOnError);
bool DaylightPeriod(Part year, QelDateTimeDataType& start, QelDateTimeDataType& end, bool throwOnError);

/// Whether a local date lies in daylight time: its first day does, its last day does not.
bool IsDaylightDate(const QelDateDataType& value, const TimeZoneInfo& zone);
bool IsDaylightDate(const QelDateDataType& value, bool throwOnError);
/// Whether a moment does, given in local time or in UTC. A value without a date never does.
bool IsDaylightTime(const QelDateTimeDataType& value, const TimeZoneInfo& zone, bool local);
bool IsDaylightTime(const QelDateTimeDataType& value, bool local, bool throwOnError);

/// UTC minus local time at a date or a moment, or with `negate` the reverse, in whole hours. `minutes`,
/// unless null, receives the same offset in minutes. A null value gives 0 and stores nothing.
std::int16_t ZoneOffset(const QelDateDataType& value, const TimeZoneInfo& zone, std::int16_t* minutes,
                        bool negate);
std::int16_t ZoneOffset(const QelDateDataType& value, std::int16_t* minutes, bool negate, bool throwOnError);
std::int16_t ZoneOffset(const QelDateTimeDataType& value, const TimeZoneInfo& zone, std::int16_t* minutes,
                        bool negate, bool local);
std::int16_t ZoneOffset(const QelDateTimeDataType& value, std::int16_t* minutes, bool negate, bool local,
                        bool throwOnError);

/// A value without a date, and the failure marker, pass unchanged.
QelDateTimeDataType LocalToUtc(const QelDateTimeDataType& value, const TimeZoneInfo& zone);
QelDateTimeDataType LocalToUtc(const QelDateTimeDataType& value, bool throwOnError);
QelDateTimeDataType UtcToLocal(const QelDateTimeDataType& value, const TimeZoneInfo& zone);
QelDateTimeDataType UtcToLocal(const QelDateTimeDataType& value, bool throwOnError);

/// The conversions of the value classes, with `throwOnError` clear. A moment that in UTC has no valid date,
/// such as the first hour of the year 1 east of Greenwich, gives the failure marker.
QelDateTimeDataType ToLocalView(const QelDateTimeDataType& utc);
QelDateTimeDataType ToUtcView(const QelDateTimeDataType& local);

}  // namespace qelDate
