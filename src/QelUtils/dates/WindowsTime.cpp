/*
 * Converts between packed date-times, SYSTEMTIME, FILETIME and `time_t`. FILETIME is the bridge
 * between the last and SYSTEMTIME, and failures there go through ReportLastError, which needs the
 * thread's last error to be set.
 */
#include "QelUtils/dates/WindowsTime.h"

#include <bit>
#include <cstdint>
#include <utility>

#include "QelUtils/dates/Calendar.h"
#include "QelUtils/dates/CalendarTime.h"
#include "QelUtils/errors/Raise.h"

namespace qelDate {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksFrom1601To1970 = 116'444'736'000'000'000;

}  // namespace

SYSTEMTIME ToSystemTime(const QelDateTimeDataType& value) {
    SYSTEMTIME time{};
    time.wYear = PackedHigh(value.date);
    time.wMonth = PackedMiddle(value.date);
    time.wDay = PackedLow(value.date);
    time.wHour = PackedHigh(value.time);
    time.wMinute = PackedMiddle(value.time);
    time.wSecond = PackedLow(value.time);
    return time;
}

QelDateTimeDataType FromSystemTime(const SYSTEMTIME& time) {
    return {MakeDate(time.wYear, time.wMonth, time.wDay), Pack(time.wHour, time.wMinute, time.wSecond)};
}

QelDateTimeDataType CurrentUtc() {
    SYSTEMTIME now;
    GetSystemTime(&now);
    return FromSystemTime(now);
}

void TimeTToFileTime(std::time_t t, FILETIME& out) {
    // FILETIME counts ticks of 100 nanoseconds from 1601, so a `t` of 0 becomes the bare offset.
    out = std::bit_cast<FILETIME>(t * kTicksPerSecond + kTicksFrom1601To1970);
}

bool FileTimeToTimeT(const FILETIME& time, std::time_t& out) {
    // The unsigned difference wraps for times before 1970, and the cast makes it negative. The
    // division then cuts towards zero, so half a second before 1970 gives 0.
    const auto ticks = static_cast<std::int64_t>(std::bit_cast<std::uint64_t>(time) - kTicksFrom1601To1970);
    const std::int64_t seconds = ticks / kTicksPerSecond;
    const bool fits = std::in_range<std::time_t>(seconds);
    // The failure value is also the valid time one second before 1970, so only the returned flag
    // tells them apart.
    out = fits ? static_cast<std::time_t>(seconds) : kNoTimeT;
    return fits;
}

bool TimeTToSystemTime(std::time_t t, SYSTEMTIME& out, bool throwOnError) {
    FILETIME fileTime;
    TimeTToFileTime(t, fileTime);
    if (FileTimeToSystemTime(&fileTime, &out)) {
        return true;
    }
    qelutils::ReportLastError(throwOnError, kWindowsUnit);
    return false;
}

bool SystemTimeToTimeT(const SYSTEMTIME& time, std::time_t& out, bool throwOnError) {
    FILETIME fileTime;
    if (SystemTimeToFileTime(&time, &fileTime)) {
        if (FileTimeToTimeT(fileTime, out)) {
            return true;
        }
        // FileTimeToTimeT sets no system error, so without this line the report would carry a
        // stale code.
        SetLastError(ERROR_ARITHMETIC_OVERFLOW);
    }
    qelutils::ReportLastError(throwOnError, kWindowsUnit);
    return false;
}

}  // namespace qelDate
