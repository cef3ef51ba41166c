/*
 * Moves packed dates and times by a number of units and counts the units between two of them.
 * Years and months are reckoned on the packed parts, days on a running day count. Hours become
 * minutes and minutes become seconds; StepSeconds splits off whole days and hands them to
 * StepDays, so a step of clock time carries into the date. The Step functions do the work and
 * report whether the result is usable, while the Add, Subtract, Increase and Decrease functions
 * only forward to them and drop that answer.
 */
#include "QelUtils/dates/Arithmetic.h"

#include <chrono>
#include <utility>

#include "QelUtils/dates/Calendar.h"
#include "QelUtils/errors/Raise.h"

namespace qelDate {
namespace {

namespace chrono = std::chrono;

// The first and last day that StepDays accepts as a result, both included.
constexpr chrono::sys_days kFirstDay = chrono::year(MinYear) / chrono::January / 1;
constexpr chrono::sys_days kLastDay = chrono::year(MaxYear) / chrono::December / chrono::last;

// The check takes the full 64-bit year, not the copy that was narrowed for packing, which could
// have wrapped into the valid range. MakeDate also renews the leap year flag, which a changed year
// may invalidate.
bool SetYearAndMonth(QelDateDataType& value, std::int64_t year, Part month) {
    value = MakeDate(static_cast<Part>(year), month, PackedLow(value.date));
    return IsCalendarYear(year);
}

template <class Unit>
std::int32_t ClockUnitsBetween(const QelDateTimeDataType& a, const QelDateTimeDataType& b) {
    // Both times are cut to the start of their unit before subtracting, so boundaries are counted
    // and not elapsed time: 10:59 to 11:01 is one hour, 10:01 to 10:59 none. Floor rounds to the
    // earlier side even before 1970, where the counts are negative.
    const auto start = [](const QelDateTimeDataType& value) {
        return chrono::floor<Unit>(ToDayCount(value) + ToSecondCount(value.time));
    };
    const std::int64_t count = (start(b) - start(a)).count();
    if (!std::in_range<std::int32_t>(count)) {
        throw QelExceptBaseArg(qelutils::kErrTooLarge, qelutils::Here(kCalendarUnit), StrVector() << count);
    }
    return static_cast<std::int32_t>(count);
}

}  // namespace

bool StepYears(QelDateDataType& value, std::int64_t n) {
    // A step of 0 leaves the value untouched and succeeds without looking at the year.
    return n == 0 || SetYearAndMonth(value, PackedHigh(value.date) + n, PackedMiddle(value.date));
}

bool StepMonths(QelDateDataType& value, std::int64_t n) {
    // Months are counted from 0 so that the division by 12 comes out even. November plus 3 gives
    // 13: carry 1, remainder 1, February of the next year. January minus 1 gives -1: floor carries
    // -1 and leaves 11, December of the year before.
    const chrono::months sinceJanuary(PackedMiddle(value.date) - 1 + n);
    const chrono::years carry = chrono::floor<chrono::years>(sinceJanuary);
    const auto month = static_cast<Part>((sinceJanuary - carry).count() + 1);
    return n == 0 || SetYearAndMonth(value, PackedHigh(value.date) + carry.count(), month);
}

bool StepDays(QelDateDataType& value, std::int64_t n) {
    // Going back within the month must not run over into the next: the day before 31 February is the 30th.
    if (n == 0 || (n < 0 && -n < PackedLow(value.date))) {
        // The day is the lowest part of the packed number and stays at 1 or more, so plain
        // addition cannot disturb month or year.
        value.date += static_cast<std::int32_t>(n);
        return true;
    }
    // Has to be asked before `value` is overwritten, because the new value has a month in any
    // case.
    const bool hasMonth = DaysInMonthOf(value) > 0;
    const chrono::sys_days day = ToDayCount(value) + chrono::days(n);
    value = FromDayCount(day);
    // Tests the day count, since the year stored in `value` has been narrowed.
    return hasMonth && kFirstDay <= day && day <= kLastDay;
}

bool StepHours(QelDateTimeDataType& value, std::int64_t n) {
    return StepMinutes(value, n * MinutesPerHour);
}

bool StepMinutes(QelDateTimeDataType& value, std::int64_t n) {
    return StepSeconds(value, n * SecondsPerMinute);
}

bool StepSeconds(QelDateTimeDataType& value, std::int64_t n) {
    if (n == 0) {
        return true;
    }
    // 23:59:50 plus 20 seconds is 86410, which carries one day and leaves 00:00:10. 00:00:05 minus
    // 10 is -5, which carries -1 day and leaves 23:59:55. Without a carry, StepDays gets 0 and
    // returns true whatever the date.
    const chrono::seconds sinceMidnight = ToSecondCount(value.time) + chrono::seconds(n);
    const chrono::days carry = chrono::floor<chrono::days>(sinceMidnight);
    value.time = FromSecondCount(sinceMidnight - carry);
    return StepDays(value, carry.count());
}

void AddYears(QelDateDataType& value, std::int32_t n) {
    StepYears(value, n);
}

void AddMonths(QelDateDataType& value, std::int32_t n) {
    StepMonths(value, n);
}

void AddDays(QelDateDataType& value, std::int32_t n) {
    StepDays(value, n);
}

void AddHours(QelDateTimeDataType& value, std::int32_t n) {
    StepHours(value, n);
}

void AddMinutes(QelDateTimeDataType& value, std::int32_t n) {
    StepMinutes(value, n);
}

void AddSeconds(QelDateTimeDataType& value, std::int32_t n) {
    StepSeconds(value, n);
}

void SubtractYears(QelDateDataType& value, std::int32_t n) {
    // Widened before the sign is changed, because the lowest 32-bit number has no positive
    // counterpart in 32 bits. The other Subtract functions do the same.
    StepYears(value, -std::int64_t{n});
}

void SubtractMonths(QelDateDataType& value, std::int32_t n) {
    StepMonths(value, -std::int64_t{n});
}

void SubtractDays(QelDateDataType& value, std::int32_t n) {
    StepDays(value, -std::int64_t{n});
}

void SubtractHours(QelDateTimeDataType& value, std::int32_t n) {
    StepHours(value, -std::int64_t{n});
}

void SubtractMinutes(QelDateTimeDataType& value, std::int32_t n) {
    StepMinutes(value, -std::int64_t{n});
}

void SubtractSeconds(QelDateTimeDataType& value, std::int32_t n) {
    StepSeconds(value, -std::int64_t{n});
}

void IncreaseYears(QelDateDataType& value, std::int32_t n) {
    AddYears(value, n);
}

void IncreaseMonths(QelDateDataType& value, std::int32_t n) {
    AddMonths(value, n);
}

void IncreaseDays(QelDateDataType& value, std::int32_t n) {
    AddDays(value, n);
}

void IncreaseHours(QelDateTimeDataType& value, std::int32_t n) {
    AddHours(value, n);
}

void IncreaseMinutes(QelDateTimeDataType& value, std::int32_t n) {
    AddMinutes(value, n);
}

void IncreaseSeconds(QelDateTimeDataType& value, std::int32_t n) {
    AddSeconds(value, n);
}

void DecreaseYears(QelDateDataType& value, std::int32_t n) {
    SubtractYears(value, n);
}

void DecreaseMonths(QelDateDataType& value, std::int32_t n) {
    SubtractMonths(value, n);
}

void DecreaseDays(QelDateDataType& value, std::int32_t n) {
    SubtractDays(value, n);
}

void DecreaseHours(QelDateTimeDataType& value, std::int32_t n) {
    SubtractHours(value, n);
}

void DecreaseMinutes(QelDateTimeDataType& value, std::int32_t n) {
    SubtractMinutes(value, n);
}

void DecreaseSeconds(QelDateTimeDataType& value, std::int32_t n) {
    SubtractSeconds(value, n);
}

std::int32_t YearsBetween(const QelDateDataType& a, const QelDateDataType& b) {
    return PackedHigh(b.date) - PackedHigh(a.date);
}

std::int32_t MonthsBetween(const QelDateDataType& a, const QelDateDataType& b) {
    // Days play no part: from 15 November 2023 to 2 February 2024 it is 12 + 2 - 11 = 3.
    return YearsBetween(a, b) * MonthsPerYear + PackedMiddle(b.date) - PackedMiddle(a.date);
}

std::int32_t DaysBetween(const QelDateDataType& a, const QelDateDataType& b) {
    // Needs no range check, as the years that a packed date can hold span only some millions of
    // days.
    return static_cast<std::int32_t>((ToDayCount(b) - ToDayCount(a)).count());
}

std::int32_t HoursBetween(const QelDateTimeDataType& a, const QelDateTimeDataType& b) {
    return ClockUnitsBetween<chrono::hours>(a, b);
}

std::int32_t MinutesBetween(const QelDateTimeDataType& a, const QelDateTimeDataType& b) {
    return ClockUnitsBetween<chrono::minutes>(a, b);
}

std::int32_t SecondsBetween(const QelDateTimeDataType& a, const QelDateTimeDataType& b) {
    return ClockUnitsBetween<chrono::seconds>(a, b);
}

}  // namespace qelDate
