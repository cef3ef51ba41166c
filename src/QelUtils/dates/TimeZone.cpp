/*
 * Finds the offset between local time and UTC at a date or moment, and converts moments both ways.
 * The system's zone is kept in a process-wide record, which the overloads taking `throwOnError`
 * fetch and pass on to those that compute. There, TransitionDate turns the zone's yearly rules
 * into two moments, InDaylightPeriod tests the value against them, Bias picks the minutes that
 * apply, and ReportOffset or Shifted uses them. The value and the two moments must be on the same
 * clock, which the `utc` or `local` flag selects.
 */
#include "QelUtils/dates/TimeZone.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <span>

#include "QelUtils/dates/Arithmetic.h"
#include "QelUtils/dates/Calendar.h"
#include "QelUtils/errors/Raise.h"
#include "QelUtils/system/CriticalSection.h"
#include "QelUtils/system/StartupOrder.h"
#include "QelUtils/text/CodePages.h"

namespace qelDate {
namespace {

namespace chrono = std::chrono;

constexpr unsigned kLastOccurrence = 5;

// Inheriting the lock lets GetTimeZoneInfo guard this object itself while it fills `record`.
struct ProcessZone : qelutils::critical_base_data {
    TimeZoneInfo record;
    /// Handed out until `record` has been read, so that no thread sees that one while another fills it.
    TimeZoneInfo unread;
};

// The priority has this object constructed before globals with a higher priority number or none,
// so their constructors can already use it.
[[gnu::init_priority(qelutils::kStartDateLocales)]] ProcessZone g_TimeZone;

// The name fields are fixed arrays, so the copy ends at the first null character or, without one,
// at the end of the array.
std::string ZoneName(std::span<const wchar_t> name) {
    return qelutils::WideToAnsi(std::wstring(name.begin(), std::ranges::find(name, L'\0')), false);
}

/// The type of `value` decides whether the times of day are compared too.
template <class Value>
bool InDaylightPeriod(const Value& value, const TimeZoneInfo& zone, bool utc) {
    const Part year = PackedHigh(value.date);
    QelDateTimeDataType start;
    QelDateTimeDataType end;
    // The rules are worked out for the value's own year. That year is tested first because
    // TransitionDate raises on an invalid one.
    if (!IsCalendarYear(year) || !DaylightPeriod(year, start, end, zone, utc)) {
        return false;
    }
    const bool started = value >= static_cast<const Value&>(start);
    const bool ended = value >= static_cast<const Value&>(end);
    // A start before the end means one stretch within the year. Otherwise daylight time runs over
    // New Year: with a start in October and an end in April, November has `started` and January
    // has not `ended`, so both count, while in July only `ended` holds.
    return start <= end ? started && !ended : started || !ended;
}

std::int32_t Bias(const TimeZoneInfo& zone, bool daylight) {
    // The standard part is taken out before the daylight part is added, as the two never apply
    // together. With a bias of -60, a standardBias of 0 and a daylightBias of -60, standard time
    // gives -60 and daylight time -120.
    return daylight ? zone.bias - zone.standardBias + zone.daylightBias : zone.bias;
}

std::int16_t ReportOffset(std::int32_t bias, std::int16_t* minutes, bool negate) {
    const auto offset = static_cast<std::int16_t>(negate ? -bias : bias);
    if (minutes) {
        *minutes = offset;
    }
    // The division drops part hours towards zero: an offset of -330 gives -5, and only `minutes`
    // keeps the rest.
    return offset / MinutesPerHour;
}

QelDateTimeDataType Shifted(QelDateTimeDataType value, std::int32_t minutes) {
    if (!IsNullDate(value) && !value.IsFailure()) {
        AddMinutes(value, minutes);
    }
    return value;
}

}  // namespace

bool ReadTimeZoneInfo(TimeZoneInfo& zone, bool throwOnError) {
    TIME_ZONE_INFORMATION system;
    if (GetTimeZoneInformation(&system) == TIME_ZONE_ID_INVALID) {
        qelutils::ReportLastError(throwOnError, kWindowsUnit);
        return false;
    }
    // StandardBias has no meaning when the system gives no date for the change to standard time,
    // which it marks with month 0.
    const LONG standardBias = system.StandardDate.wMonth != 0 ? system.StandardBias : 0;
    zone = {.bias = static_cast<std::int16_t>(system.Bias + standardBias),
            .daylightBias = static_cast<std::int16_t>(system.DaylightBias),
            .standardName = ZoneName(system.StandardName),
            .daylightName = ZoneName(system.DaylightName),
            .loaded = true,
            .daylightStart = system.DaylightDate,
            .daylightEnd = system.StandardDate,
            .standardBias = static_cast<std::int16_t>(standardBias)};
    return true;
}

TimeZoneInfo& GetTimeZoneInfo(bool throwOnError) {
    const std::lock_guard guard(g_TimeZone);
    // Once loaded, `record` is not written here again, so callers can read it through the
    // reference after the lock is released. A failed read leaves `loaded` clear, and the next call
    // tries again.
    const bool known = g_TimeZone.record.loaded || ReadTimeZoneInfo(g_TimeZone.record, throwOnError);
    return known ? g_TimeZone.record : g_TimeZone.unread;
}

void TransitionDate(QelDateTimeDataType& out, Part year, const SYSTEMTIME& rule) {
    // The day passed is 1 because wDay counts weekdays and is not a day of the month.
    CheckDate(year, rule.wMonth, 1, true);
    CheckTime(rule.wHour, rule.wMinute, 0, true);
    const chrono::year_month month = chrono::year(year) / rule.wMonth;
    const chrono::weekday weekday(rule.wDayOfWeek % DaysPerWeek);
    // A wDay of 0 is raised to 1. Every month has four of each weekday but not always a fifth, so
    // from 5 on the last one is taken. For Sundays in March 2024, wDay 2 gives the 10th and wDay 5
    // the 31st.
    const unsigned occurrence = std::max<unsigned>(rule.wDay, 1);
    const chrono::sys_days day = occurrence < kLastOccurrence
                                     ? chrono::sys_days(month / weekday[occurrence])
                                     : chrono::sys_days(month / weekday[chrono::last]);
    out = {FromDayCount(day), Pack(rule.wHour, rule.wMinute, 0)};
}

bool DaylightPeriod(Part year, QelDateTimeDataType& start, QelDateTimeDataType& end, const TimeZoneInfo& zone,
                    bool utc) {
    // This must come first, since TransitionDate would raise on month 0.
    if (zone.daylightStart.wMonth == 0) {
        return false;
    }
    TransitionDate(start, year, zone.daylightStart);
    TransitionDate(end, year, zone.daylightEnd);
    // With biases of -60 in standard and -120 in daylight time, a start at 02:00 and an end at
    // 03:00 both become 01:00 UTC.
    if (utc) {
        // Each rule is read off the clock as it stands before the change.
        AddMinutes(start, Bias(zone, false));
        AddMinutes(end, Bias(zone, true));
    }
    return true;
}

bool DaylightPeriod(Part year, QelDateTimeDataType& start, QelDateTimeDataType& end, bool utc,
                    bool throwOnError) {
    return DaylightPeriod(year, start, end, GetTimeZoneInfo(throwOnError), utc);
}

bool DaylightPeriod(Part year, QelDateTimeDataType& start, QelDateTimeDataType& end, bool throwOnError) {
    return DaylightPeriod(year, start, end, false, throwOnError);
}

bool IsDaylightDate(const QelDateDataType& value, const TimeZoneInfo& zone) {
    return InDaylightPeriod(value, zone, false);
}

bool IsDaylightDate(const QelDateDataType& value, bool throwOnError) {
    return IsDaylightDate(value, GetTimeZoneInfo(throwOnError));
}

bool IsDaylightTime(const QelDateTimeDataType& value, const TimeZoneInfo& zone, bool local) {
    return InDaylightPeriod(value, zone, !local);
}

bool IsDaylightTime(const QelDateTimeDataType& value, bool local, bool throwOnError) {
    return IsDaylightTime(value, GetTimeZoneInfo(throwOnError), local);
}

std::int16_t ZoneOffset(const QelDateDataType& value, const TimeZoneInfo& zone, std::int16_t* minutes,
                        bool negate) {
    return IsNullDate(value) ? 0 : ReportOffset(Bias(zone, IsDaylightDate(value, zone)), minutes, negate);
}

std::int16_t ZoneOffset(const QelDateDataType& value, std::int16_t* minutes, bool negate, bool throwOnError) {
    return ZoneOffset(value, GetTimeZoneInfo(throwOnError), minutes, negate);
}

std::int16_t ZoneOffset(const QelDateTimeDataType& value, const TimeZoneInfo& zone, std::int16_t* minutes,
                        bool negate, bool local) {
    return IsNullDateTime(value)
               ? 0
               : ReportOffset(Bias(zone, IsDaylightTime(value, zone, local)), minutes, negate);
}

std::int16_t ZoneOffset(const QelDateTimeDataType& value, std::int16_t* minutes, bool negate, bool local,
                        bool throwOnError) {
    return ZoneOffset(value, GetTimeZoneInfo(throwOnError), minutes, negate, local);
}

QelDateTimeDataType LocalToUtc(const QelDateTimeDataType& value, const TimeZoneInfo& zone) {
    // A local time that occurs twice when daylight time ends counts as daylight time, because the
    // end is read off the daylight clock. With an end at 03:00 and a daylight bias of -120, 02:30
    // on that day becomes 00:30 UTC.
    return Shifted(value, Bias(zone, IsDaylightTime(value, zone, true)));
}

QelDateTimeDataType LocalToUtc(const QelDateTimeDataType& value, bool throwOnError) {
    return LocalToUtc(value, GetTimeZoneInfo(throwOnError));
}

QelDateTimeDataType UtcToLocal(const QelDateTimeDataType& value, const TimeZoneInfo& zone) {
    // The period is taken in UTC here, so the two passes through a repeated local hour are told
    // apart.
    return Shifted(value, -Bias(zone, IsDaylightTime(value, zone, false)));
}

QelDateTimeDataType UtcToLocal(const QelDateTimeDataType& value, bool throwOnError) {
    return UtcToLocal(value, GetTimeZoneInfo(throwOnError));
}

QelDateTimeDataType ToLocalView(const QelDateTimeDataType& utc) {
    // If the zone cannot be read, the default record applies. It has a bias of 0 and no daylight
    // rule, so the value keeps its time.
    return UtcToLocal(utc, false);
}

QelDateTimeDataType ToUtcView(const QelDateTimeDataType& local) {
    const QelDateTimeDataType utc = LocalToUtc(local, false);
    return IsValidDate(utc.date, false) ? utc : QelDateTimeDataType::Failure();
}

}  // namespace qelDate
