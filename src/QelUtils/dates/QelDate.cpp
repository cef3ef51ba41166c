/*
 * Fills a calendar date from parts, packed numbers, time_t values or text, and reads it back. The
 * setters hand `value` to a free function that checks and stores, and the `&&` after it lets
 * OnChange run only on success. The constructors from parts, packed numbers and text reuse these
 * setters. Reading starts from IsValid or Usable, so a bad date ends in a failure value or an
 * empty text.
 */
#include "QelUtils/dates/QelDate.h"

#include "QelUtils/dates/CalendarTime.h"
#include "QelUtils/dates/Parser.h"
#include "QelUtils/dates/QelDateTime.h"
#include "QelUtils/dates/TimeZone.h"
#include "QelUtils/dates/WindowsTime.h"

namespace qelDate {
namespace {

template <class Between>
std::int32_t Difference(Between between, const QelDate& a, const QelDate& b) {
    return a.IsValid() && b.IsValid() ? between(a.GetData(), b.GetData()) : -1;
}

}  // namespace

QelDate::QelDate(const QelDateTime& dateTime) : QelDate(dateTime.GetDate(true)) {}

QelDate::QelDate(std::int32_t packedDate) {
    // The result is dropped, so a refused number simply leaves the null date.
    SetPacked(packedDate);
}

QelDate::QelDate(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
    // Set also returns false when OnChange does, so that raises kErrDate as well.
    if (!Set(year, month, day)) {
        throw QelExceptDateTime(kErrDate, qelutils::Here(kValuesUnit),
                                StrVector(PartsToText(year, month, day, DateFormat(false), false, false)));
    }
}

QelDate::QelDate(const std::string& text, const char* format) {
    SetFromText(text.c_str(), format && *format ? format : DateFormat(false).c_str(), false, nullptr);
}

QelDate& QelDate::operator=(const QelDateTime& dateTime) {
    return *this = dateTime.GetDate(true);
}

QelDate& QelDate::operator=(std::int32_t packedDate) {
    // Raises before anything is stored, so a bad number leaves the old date in place.
    IsValidDate(packedDate, true);
    SetPacked(packedDate);
    return *this;
}

QelDate& QelDate::SetToday() {
    // At 23:30 in a zone five hours behind UTC this is already tomorrow's local date.
    value = CurrentUtc();
    return *this;
}

bool QelDate::Set(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
    return SetDate(value, year, month, day, true, false) && OnChange();
}

bool QelDate::SetPacked(std::int32_t packedDate) {
    return SetPackedDate(value, packedDate) && OnChange();
}

bool QelDate::SetFromTimeT(std::time_t t, bool local, bool throwOnError) {
    return DateFromTimeT(value, t, local, throwOnError) && OnChange();
}

bool QelDate::SetFromText(const char* text, const char* format, bool throwOnError, const char** end) {
    std::uint16_t year, month, day;
    // Get fills in the current parts, which ParseDate then overwrites where the format names them.
    // Reading only the month "2" into 31 January gives 31 February, which SetDate refuses. If Get
    // fails, nothing is parsed, and the result is false even with `throwOnError`.
    return Get(year, month, day) && ParseDate(text, format, year, month, day, throwOnError, end) &&
           SetDate(value, year, month, day, true, throwOnError) && OnChange();
}

bool QelDate::Get(std::uint16_t& year, std::uint16_t& month, std::uint16_t& day) const {
    if (!IsValid()) {
        return false;
    }
    // The parts are stored before the check, so they are filled even when the result is false:
    // 20240315 gives 2024, 3 and 15.
    Unpack(value.date, year, month, day);
    return IsValidDate(value.date, false);
}

std::time_t QelDate::ToTimeT() const {
    return IsValid() ? DateToTimeT(value) : kNoTimeT;
}

bool QelDate::ToTm(std::tm* out) const {
    return IsValid() && DateToTm(value, *out);
}

bool QelDate::IsDaylightSaving(bool throwOnError) const {
    return IsDaylightDate(Usable(), throwOnError);
}

std::int16_t QelDate::TimeZoneOffset(std::int16_t* minutes, bool negate, bool throwOnError) const {
    return ZoneOffset(Usable(), minutes, negate, throwOnError);
}

std::string QelDate::Format(const std::string& format) const {
    return IsValid() && !IsNull() ? DateToText(value, format, false, true) : std::string();
}

QelDate& QelDate::operator++() {
    // A step that fails goes unreported here; call AddDays to learn of it.
    AddDays(1);
    return *this;
}

QelDate& QelDate::operator--() {
    SubtractDays(1);
    return *this;
}

std::int32_t QelDate::DiffYears(const QelDate& a, const QelDate& b) {
    return Difference(YearsBetween, a, b);
}

std::int32_t QelDate::DiffMonths(const QelDate& a, const QelDate& b) {
    return Difference(MonthsBetween, a, b);
}

std::int32_t QelDate::DiffDays(const QelDate& a, const QelDate& b) {
    return Difference(DaysBetween, a, b);
}

}  // namespace qelDate
