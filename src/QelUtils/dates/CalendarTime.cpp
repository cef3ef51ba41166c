/*
 * Converts between packed dates, `std::tm` and `time_t`, always reading and writing UTC fields.
 * The way to a `time_t` runs through a `tm`: DateTimeToTm checks the value, PartsToTm fills the
 * fields and UtcToTimeT counts the seconds. The way back splits the seconds with UtcBreakdown and
 * lets TmToDateTime check and pack the fields. Both ways treat 0 as the null value, so midnight of
 * 1 January 1970 comes back as null.
 */
#include "QelUtils/dates/CalendarTime.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

#include "QelUtils/dates/Arithmetic.h"
#include "QelUtils/dates/Calendar.h"
#include "QelUtils/dates/TimeZone.h"
#include "QelUtils/dates/Weeks.h"
#include "QelUtils/errors/Raise.h"

namespace qelDate {
namespace {

namespace chrono = std::chrono;

constexpr Part kTmBaseYear = 1900;

// Fills only the six date and time fields; the callers set the others or leave them. 5 March 2016
// gives `tm_year` 116, `tm_mon` 2 and `tm_mday` 5, since months count from 0 but days from 1.
void WriteFields(const QelDateTimeDataType& value, std::tm& out) {
    out.tm_year = PackedHigh(value.date) - kTmBaseYear;
    out.tm_mon = PackedMiddle(value.date) - 1;
    out.tm_mday = PackedLow(value.date);
    out.tm_hour = PackedHigh(value.time);
    out.tm_min = PackedMiddle(value.time);
    out.tm_sec = PackedLow(value.time);
}

/// A field that is too large for a part stays invalid, which it might not if it were cut.
Part ToPart(std::int64_t field) {
    return static_cast<Part>(std::clamp<std::int64_t>(field, -1, std::numeric_limits<Part>::max()));
}

}  // namespace

bool UtcBreakdown(std::time_t t, std::tm& out) {
    out = {};
    if (t < 0) {
        return false;
    }
    // A default `sys_days` is day 0, 1 January 1970, from which `t` counts.
    QelDateTimeDataType value(FromDayCount(chrono::sys_days()), 0);
    StepSeconds(value, t);
    WriteFields(value, out);
    // `tm_wday` and `tm_yday` count from 0, while both helpers count from 1: 1 January has day of
    // the year 1 and so `tm_yday` 0.
    out.tm_wday = DayOfWeekSunday(value) - 1;
    out.tm_yday = DayOfYearOf(value) - 1;
    return true;
}

std::time_t UtcToTimeT(const std::tm& fields) {
    QelDateDataType month = MakeDate(kTmBaseYear, 1, 1);
    // Year and month become one count of months from January 1900, so a month out of range carries
    // into the year: `tm_year` 116 with `tm_mon` 12 is 1404 months, January 2017. The product is
    // taken in 64 bits, as it can exceed an `int`.
    if (!StepMonths(month, std::int64_t{fields.tm_year} * MonthsPerYear + fields.tm_mon)) {
        return kNoTimeT;
    }
    // `tm_mday` is 1 for the first of the month, hence the day taken off. A `tm_mday` of 0 thus
    // means the last day of the month before.
    const chrono::sys_seconds moment = ToDayCount(month) + chrono::days(fields.tm_mday) - chrono::days(1) +
                                       chrono::hours(fields.tm_hour) + chrono::minutes(fields.tm_min) +
                                       chrono::seconds(fields.tm_sec);
    const std::int64_t seconds = moment.time_since_epoch().count();
    // Moments before 1970 are refused, which also keeps a real -1 from being mistaken for
    // kNoTimeT.
    return seconds >= 0 && std::in_range<std::time_t>(seconds) ? static_cast<std::time_t>(seconds) : kNoTimeT;
}

bool PartsToTm(Part year, Part month, Part day, Part hour, Part minute, Part second, std::tm& out) {
    // This also catches the null date, whose year is 0 and which passes the check in DateTimeToTm.
    if (year < kTmBaseYear) {
        out = {};
        return false;
    }
    const QelDateTimeDataType value(MakeDate(year, month, day), Pack(hour, minute, second));
    WriteFields(value, out);
    out.tm_isdst = IsDaylightTime(value, false, false);
    return true;
}

bool DatePartsToTm(Part year, Part month, Part day, std::tm& out) {
    return PartsToTm(year, month, day, 0, 0, 0, out);
}

bool DateToTm(const QelDateDataType& value, std::tm& out) {
    return DateTimeToTm(QelDateTimeDataType(value, 0), out);
}

bool DateTimeToTm(const QelDateTimeDataType& value, std::tm& out) {
    Part year, month, day, hour, minute, second;
    if (!GetDate(value, year, month, day) || !GetTime(value, hour, minute, second)) {
        out = {};
        return false;
    }
    return PartsToTm(year, month, day, hour, minute, second, out);
}

std::time_t DateToTimeT(const QelDateDataType& value) {
    return DateTimeToTimeT(QelDateTimeDataType(value, 0));
}

std::time_t DateTimeToTimeT(const QelDateTimeDataType& value) {
    // Null has to be answered first: DateTimeToTm gives false for it, which would turn into
    // kNoTimeT.
    if (IsNullDateTime(value)) {
        return 0;
    }
    std::tm fields{};
    return DateTimeToTm(value, fields) ? UtcToTimeT(fields) : kNoTimeT;
}

QelDateTimeDataType TimeTToDateTime(std::time_t t) {
    if (t == 0) {
        return QelDateTimeDataType();
    }
    std::tm fields;
    return UtcBreakdown(t, fields) ? TmToDateTime(fields) : QelDateTimeDataType::Failure();
}

// Nothing carries over here, unlike in UtcToTimeT: a `tm_mon` of 12 becomes month 13 and gives the
// failure marker. The offsets are added in 64 bits, so extreme fields cannot overflow before
// ToPart clamps them.
QelDateTimeDataType TmToDateTime(const std::tm& fields) {
    QelDateTimeDataType value;
    const bool valid =
        SetDate(value, ToPart(std::int64_t{fields.tm_year} + kTmBaseYear),
                ToPart(std::int64_t{fields.tm_mon} + 1), ToPart(fields.tm_mday), true, false) &&
        SetTime(value, ToPart(fields.tm_hour), ToPart(fields.tm_min), ToPart(fields.tm_sec), true, false);
    return valid ? value : QelDateTimeDataType::Failure();
}

bool DateFromTimeT(QelDateDataType& out, std::time_t t, bool local, bool throwOnError) {
    QelDateTimeDataType value;
    if (!DateTimeFromTimeT(value, t, local, throwOnError)) {
        return false;
    }
    // The assignment keeps only the date part and drops the time of day.
    out = value;
    return true;
}

bool DateTimeFromTimeT(QelDateTimeDataType& out, std::time_t t, bool local, bool throwOnError) {
    // With `local`, `t` is first split as if it were UTC; the resulting fields are local time,
    // which ToUtcView then shifts to UTC.
    const QelDateTimeDataType value = local ? ToUtcView(TimeTToDateTime(t)) : TimeTToDateTime(t);
    if (value.IsFailure()) {
        if (throwOnError) {
            throw QelExceptBaseArg(qelutils::kErrInvalidData, qelutils::Here(kValuesUnit), StrVector() << t);
        }
        return false;
    }
    out = value;
    return true;
}

}  // namespace qelDate
