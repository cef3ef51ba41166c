#pragma once

#include <windows.h>

#include <ctime>

#include "QelUtils/dates/PackedValues.h"

// Conversions to and from SYSTEMTIME and FILETIME. None of them changes the time zone.

namespace qelDate {

/// These copy the six parts unchecked. The day of the week and the milliseconds are 0.
SYSTEMTIME ToSystemTime(const QelDateTimeDataType& value);
QelDateTimeDataType FromSystemTime(const SYSTEMTIME& time);

/// The system clock, in UTC. Unlike `time`, it does not stop in 2038.
QelDateTimeDataType CurrentUtc();

void TimeTToFileTime(std::time_t t, FILETIME& out);
/// A time that `time_t` cannot hold, before December 1901 or after January 2038, gives -1 and false.
bool FileTimeToTimeT(const FILETIME& time, std::time_t& out);

/// A time that is invalid or out of range gives false or raises QelExceptSys.
bool TimeTToSystemTime(std::time_t t, SYSTEMTIME& out, bool throwOnError);
bool SystemTimeToTimeT(const SYSTEMTIME& time, std::time_t& out, bool throwOnError);

}  // namespace qelDate
