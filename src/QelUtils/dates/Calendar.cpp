/*
 * Checks dates and times, and converts them between separate parts, packed numbers and chrono's
 * day and second counts. The checks come down to DateFault and TimeFault, which name the first
 * fault, and Report, which turns it into false or an exception. A date of all zeros is the null
 * date and passes as valid. Dates are built with their leap year flag, so code that changes a year
 * should go through MakeDate or set the flag itself.
 */
#include "QelUtils/dates/Calendar.h"

#include <algorithm>

#include "QelUtils/dates/Formatter.h"
#include "QelUtils/text/Format.h"

namespace qelDate {
namespace {

namespace chrono = std::chrono;

constexpr Part kYearsPerCentury = 100;
constexpr Part kDaysPerCommonYear = 365;
constexpr Part kFebruary = 2;
// A double holds whole numbers up to 2^53 exactly, so comparing with this one involves no
// rounding.
constexpr double kMaxDateTimeNumber = 99991231235959.0;

// The two checks take the high part whole: cut to 16 bits, that of a huge packed value could look valid.

std::int32_t DateFault(std::int32_t year, Part month, Part day) {
    // The order of the tests matters: the year must be in range before it is narrowed, and the
    // month before DaysInMonth is asked, which gives -1 for a bad one. Of several faults the first
    // is reported, so month 13 with day 40 gives kErrMonth.
    if (year == 0 && month == 0 && day == 0) {
        return qelutils::kNoError;
    }
    if (!IsCalendarYear(year)) {
        return kErrYear;
    }
    if (month < 1 || month > MonthsPerYear) {
        return kErrMonth;
    }
    if (day < 1 || day > DaysInMonth(static_cast<Part>(year), month)) {
        return kErrDay;
    }
    return qelutils::kNoError;
}

std::int32_t TimeFault(std::int32_t hour, Part minute, Part second) {
    if (hour < 0 || hour >= HoursPerDay) {
        return kErrHour;
    }
    if (minute < 0 || minute >= MinutesPerHour) {
        return kErrMinute;
    }
    if (second < 0 || second >= SecondsPerMinute) {
        return kErrSecond;
    }
    return qelutils::kNoError;
}

/// The error's argument is the date under test, so it is empty for a time.
bool Report(std::int32_t fault, bool throwOnError, std::int32_t packedDate = 0) {
    // The date is put into words only when the exception is really thrown.
    if (fault != qelutils::kNoError && throwOnError) {
        throw QelExceptDateTime(fault,
                                StrVector(DateAsText(QelDateDataType(packedDate), false, false, false)));
    }
    return fault == qelutils::kNoError;
}

}  // namespace

bool IsLeapYear(Part year) {
    // The Gregorian rule, applied to all years: 2000 is a leap year, 1900 is not.
    return chrono::year(year).is_leap();
}

Part DaysInYear(Part year) {
    return kDaysPerCommonYear + IsLeapYear(year);
}

Part DaysInMonth(Part year, Part month) {
    // Keeps the index within the table, which is counted from 1. The -1 is less than any day, so
    // comparisons with it fail for a bad month.
    if (month < 1 || month > MonthsPerYear) {
        return -1;
    }
    return DaysPerMonth[month] + (month == kFebruary && IsLeapYear(year));
}

Part DaysInMonthOf(const QelDateDataType& value) {
    return DaysInMonth(PackedHigh(value.date), PackedMiddle(value.date));
}

std::int32_t DaysInMonths(Part year, Part first, Part last) {
    std::int32_t days = 0;
    // Both ends are included, and `first` beyond `last` gives 0, which DayOfYear relies on for
    // January. The counter is an int so that it can pass the highest Part.
    for (int month = first; month <= last; ++month) {
        days += DaysInMonth(year, static_cast<Part>(month));
    }
    return days;
}

Part ClampedDay(const QelDateDataType& value) {
    // 31 February 2023 gives 28. The null date has no month and gives -1.
    return std::min(PackedLow(value.date), DaysInMonthOf(value));
}

Part Century(Part year) {
    // The number of full hundreds: 1999 gives 19, not 20.
    return year / kYearsPerCentury;
}

Part CenturyOf(std::int32_t packedDate) {
    return Century(PackedHigh(packedDate));
}

Part DayOfYear(Part year, Part month, Part day) {
    // Adds up the months before this one: 1 March 2024 is 31 + 29 + 1 = 61.
    return static_cast<Part>(DaysInMonths(year, 1, month - 1) + day);
}

Part DayOfYearOf(const QelDateDataType& value) {
    return DayOfYear(PackedHigh(value.date), PackedMiddle(value.date), PackedLow(value.date));
}

QelDateDataType DateFromDayOfYear(Part year, Part dayOfYear) {
    if (dayOfYear < 1 || dayOfYear > DaysInYear(year)) {
        throw QelExceptDateTime(kErrDay, StrVector(qelutils::Format("%d, %d", year, dayOfYear)));
    }
    // Day 1 is 1 January itself, hence the subtraction. Day 60 is 1 March in 2023 but 29 February
    // in 2024.
    return FromDayCount(chrono::sys_days(chrono::year(year) / 1 / 1) + chrono::days(dayOfYear - 1));
}

bool IsNullDate(const QelDateDataType& value) {
    return value.date == 0;
}

bool IsNullDateTime(const QelDateTimeDataType& value) {
    return value.date == 0 && value.time == 0;
}

bool CheckDate(Part year, Part month, Part day, bool throwOnError) {
    return Report(DateFault(year, month, day), throwOnError, Pack(year, month, day));
}

bool CheckTime(Part hour, Part minute, Part second, bool throwOnError) {
    return Report(TimeFault(hour, minute, second), throwOnError);
}

bool IsValidDate(std::int32_t packedDate, bool throwOnError) {
    return Report(DateFault(packedDate / kPackedHighFactor, PackedMiddle(packedDate), PackedLow(packedDate)),
                  throwOnError, packedDate);
}

bool IsValidTime(std::int32_t packedTime, bool throwOnError) {
    return Report(TimeFault(packedTime / kPackedHighFactor, PackedMiddle(packedTime), PackedLow(packedTime)),
                  throwOnError);
}

bool CheckDateTimeNumber(double number, bool throwOnError) {
    // Only the range is tested, not the single parts. 0 stands for no date and is accepted, while
    // NaN fails the comparisons and is refused.
    const bool valid = number == 0 || (MinPackedDate <= number && number <= kMaxDateTimeNumber);
    if (!valid && throwOnError) {
        throw QelExceptDateTime(kErrDateTime, StrVector(number));
    }
    return valid;
}

QelDateDataType MakeDate(Part year, Part month, Part day) {
    // Nothing is checked here; callers that need a real date check the parts first.
    return QelDateDataType(Pack(year, month, day), IsLeapYear(year));
}

bool SetDate(QelDateDataType& value, Part year, Part month, Part day, bool check, bool throwOnError) {
    // A failed check leaves `value` as it was, whether it returns or throws. With `check` off, the
    // parts are stored as they are and the result is true.
    if (check && !CheckDate(year, month, day, throwOnError)) {
        return false;
    }
    value = MakeDate(year, month, day);
    return true;
}

bool SetTime(QelDateTimeDataType& value, Part hour, Part minute, Part second, bool check, bool throwOnError) {
    if (check && !CheckTime(hour, minute, second, throwOnError)) {
        return false;
    }
    // Only the time changes; the date in `value` stays.
    PackParts(value.time, hour, minute, second);
    return true;
}

bool SetPackedDate(QelDateDataType& value, std::int32_t packedDate) {
    if (!IsValidDate(packedDate, false)) {
        return false;
    }
    // After the check the year is known to fit, so PackedHigh loses nothing.
    value = QelDateDataType(packedDate, IsLeapYear(PackedHigh(packedDate)));
    return true;
}

bool GetDate(const QelDateDataType& value, Part& year, Part& month, Part& day) {
    // The parts are handed out even when the result is false, so a caller can show what is wrong
    // with them.
    year = PackedHigh(value.date);
    month = PackedMiddle(value.date);
    day = PackedLow(value.date);
    return IsValidDate(value.date, false);
}

bool GetTime(const QelDateTimeDataType& value, Part& hour, Part& minute, Part& second) {
    hour = PackedHigh(value.time);
    minute = PackedMiddle(value.time);
    second = PackedLow(value.time);
    return IsValidTime(value.time, false);
}

chrono::sys_days ToDayCount(const QelDateDataType& value) {
    const chrono::sys_days newYear(chrono::year(PackedHigh(value.date)) / 1 / 1);
    // The null date counts as 1 January of year 0; its day 0 would otherwise land one day earlier.
    // A day beyond the end of its month runs on into the next: 31 February 2023 is day 62, which
    // is 3 March.
    return IsNullDate(value) ? newYear : newYear + chrono::days(DayOfYearOf(value) - 1);
}

QelDateDataType FromDayCount(chrono::sys_days day) {
    const chrono::year_month_day date(day);
    return MakeDate(static_cast<Part>(int{date.year()}), static_cast<Part>(unsigned{date.month()}),
                    static_cast<Part>(unsigned{date.day()}));
}

chrono::seconds ToSecondCount(std::int32_t packedTime) {
    // The parts are not checked, so an hour of 24 simply gives a full day of seconds.
    return chrono::hours(PackedHigh(packedTime)) + chrono::minutes(PackedMiddle(packedTime)) +
           chrono::seconds(PackedLow(packedTime));
}

std::int32_t FromSecondCount(chrono::seconds sinceMidnight) {
    // Expects 0 up to less than one day. hh_mm_ss keeps the sign apart from the parts, so a
    // negative count would lose it; StepSeconds passes the remainder after floor, which is never
    // negative. 86395 gives 23:59:55.
    const chrono::hh_mm_ss time(sinceMidnight);
    return Pack(static_cast<Part>(time.hours().count()), static_cast<Part>(time.minutes().count()),
                static_cast<Part>(time.seconds().count()));
}

}  // namespace qelDate
