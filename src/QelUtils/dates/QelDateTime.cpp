/*
 * Keeps a moment in UTC and works on it through views. GetView gives a copy on the UTC or the
 * local clock, a setter changes that copy or builds a fresh one, and SetView turns it back into
 * UTC and stores it. SetView writes `value` only after the conversion has succeeded, so a setter
 * that goes through it leaves the old moment intact on failure. OnChange comes after the store, so
 * when it returns false the new moment is already in place. Constructors and assignments mostly
 * reuse the setters, and differences are taken between two local views.
 */
#include "QelUtils/dates/QelDateTime.h"

#include <cmath>

#include "QelUtils/dates/CalendarTime.h"
#include "QelUtils/dates/Parser.h"
#include "QelUtils/dates/TimeZone.h"
#include "QelUtils/dates/WindowsTime.h"

namespace qelDate {
namespace {

/// In the number form the time takes the last six digits.
constexpr std::int64_t kNumberDateFactor = 1'000'000;

// The date is written before the time is checked, so a bad time leaves `value` half changed.
// Callers therefore pass a scratch view, not the stored moment.
bool SetParts(QelDateTimeDataType& value, Part year, Part month, Part day, Part hour, Part minute,
              Part second, bool throwOnError) {
    return SetDate(value, year, month, day, true, throwOnError) &&
           SetTime(value, hour, minute, second, true, throwOnError);
}

// Splits the decimal digits: 20240315143005 gives the date 20240315 and the time 143005. The
// number is checked before rounding because llround has no usable result for one that does not
// fit. On failure `out` may already hold the time, so it must be a scratch value.
bool ReadNumberForm(double number, QelDateTimeDataType& out) {
    if (!CheckDateTimeNumber(number, false)) {
        return false;
    }
    const std::int64_t digits = std::llround(number);
    out.time = static_cast<std::int32_t>(digits % kNumberDateFactor);
    return SetPackedDate(out, static_cast<std::int32_t>(digits / kNumberDateFactor)) &&
           IsValidTime(out.time, false);
}

// Short time with long date, by the argument order that DateTimeFormat uses.
std::string FormatOfErrors() {
    return LocaleDateTimeFormat(false, true);
}

}  // namespace

QelDateTime::QelDateTime(const QelDate& date) {
    // The result is dropped, so a date that cannot be set leaves the null value.
    SetDate(date, true);
}

QelDateTime::QelDateTime(double number, bool local) {
    SetFromNumber(number, local, true);
}

QelDateTime::QelDateTime(std::time_t t, bool local) {
    SetFromTimeT(t, local, true);
}

QelDateTime::QelDateTime(std::uint16_t year, std::uint16_t month, std::uint16_t day, bool local) {
    // The QelDate constructor checks the parts and raises kErrDate before SetView can raise
    // kErrTime. The 0 is midnight on the chosen clock.
    SetView({QelDate(year, month, day).GetData(), 0}, local, true);
}

QelDateTime::QelDateTime(std::uint16_t year, std::uint16_t month, std::uint16_t day, std::uint16_t hour,
                         std::uint16_t minute, std::uint16_t second, bool local) {
    QelDateTimeDataType view;
    // Checked without raising, so that the exception below can show all six parts together.
    if (!SetParts(view, year, month, day, hour, minute, second, false)) {
        const std::string text =
            PartsToText(year, month, day, hour, minute, second, FormatOfErrors(), false, false);
        throw QelExceptDateTime(kErrDate, qelutils::Here(kValuesUnit), StrVector(text));
    }
    SetView(view, local, true);
}

QelDateTime::QelDateTime(const std::string& text, const char* format, bool local) {
    // The choice is kept in a named string because its characters must outlive this statement.
    const std::string chosen = format && *format ? format : DateTimeFormat(true, false);
    SetFromText(text.c_str(), chosen.c_str(), local, false, nullptr);
}

QelDateTime& QelDateTime::operator=(const QelDate& date) {
    // SetDate keeps the time of day, so without this the old time would survive the assignment. It
    // also means that a date that cannot be set leaves null, not the old moment.
    SetNull();
    SetDate(date, true);
    return *this;
}

QelDateTime& QelDateTime::operator=(double number) {
    SetFromNumber(number, false, true);
    return *this;
}

QelDateTime& QelDateTime::operator=(std::time_t t) {
    SetFromTimeT(t, false, true);
    return *this;
}

QelDateTime& QelDateTime::SetNow() {
    return Assign(CurrentUtc());
}

QelDateTimeDataType QelDateTime::GetView(bool local) const {
    return local ? ToLocalView(value) : value;
}

bool QelDateTime::SetView(const QelDateTimeDataType& view, bool local, bool throwOnError) {
    const QelDateTimeDataType utc = local ? ToUtcView(view) : view;
    if (utc.IsFailure()) {
        if (throwOnError) {
            // The message shows the view as the caller gave it, since the converted one holds no
            // usable date.
            throw QelExceptDateTime(kErrTime, qelutils::Here(kValuesUnit),
                                    StrVector(DateTimeToText(view, FormatOfErrors(), false, false)));
        }
        return false;
    }
    value = utc;
    return true;
}

bool QelDateTime::Set(std::uint16_t year, std::uint16_t month, std::uint16_t day, std::uint16_t hour,
                      std::uint16_t minute, std::uint16_t second, bool local) {
    QelDateTimeDataType view;
    // IsValid is asked although all six parts are replaced, so an object for which it is false
    // cannot be repaired by Set.
    return IsValid() && SetParts(view, year, month, day, hour, minute, second, false) &&
           SetView(view, local, false) && OnChange();
}

bool QelDateTime::SetDate(std::uint16_t year, std::uint16_t month, std::uint16_t day, bool local) {
    // Working on the chosen clock keeps that clock's time of day. In a zone two hours ahead, 23:00
    // UTC on 14 March reads 01:00 on 15 March; setting the local date to 20 March stores 23:00 UTC
    // on 19 March.
    QelDateTimeDataType view = GetView(local);
    // The qualifier is needed because the member functions of the same name hide the free one.
    return IsValid() && qelDate::SetDate(view, year, month, day, true, false) &&
           SetView(view, local, false) && OnChange();
}

bool QelDateTime::SetDate(const QelDate& date, bool local) {
    std::uint16_t year, month, day;
    return date.Get(year, month, day) && SetDate(year, month, day, local);
}

bool QelDateTime::SetTime(std::uint16_t hour, std::uint16_t minute, std::uint16_t second, bool local) {
    QelDateTimeDataType view = GetView(local);
    return IsValid() && qelDate::SetTime(view, hour, minute, second, true, false) &&
           SetView(view, local, false) && OnChange();
}

bool QelDateTime::SetPackedDate(std::int32_t packedDate, bool local, bool keepTime) {
    // An empty view has time 0, which gives midnight on the chosen clock. IsValid is not asked
    // here, unlike in SetDate.
    QelDateTimeDataType view = keepTime ? GetView(local) : QelDateTimeDataType();
    return qelDate::SetPackedDate(view, packedDate) && SetView(view, local, false);
}

QelDateTime& QelDateTime::ClearTime(bool local) {
    // Only the date of the view goes into the new value. In a zone two hours ahead, 23:00 UTC on
    // 14 March is 01:00 on 15 March, so clearing the local time stores 22:00 UTC on 14 March.
    if (SetView({GetView(local), 0}, local, false)) {
        OnChange();
    }
    return *this;
}

bool QelDateTime::SetFromTimeT(std::time_t t, bool local, bool throwOnError) {
    return DateTimeFromTimeT(value, t, local, throwOnError) && OnChange();
}

bool QelDateTime::SetFromText(const char* text, const char* format, bool local, bool throwOnError,
                              const char** end) {
    std::uint16_t year, month, day, hour, minute, second;
    QelDateTimeDataType view;
    // Get supplies the parts that the format leaves out. It must use the same `local` as SetView,
    // or those parts would shift by the zone offset. If it fails, the result is false even with
    // `throwOnError`.
    return Get(year, month, day, hour, minute, second, local) &&
           ParseDateTime(text, format, &year, &month, &day, &hour, &minute, &second, throwOnError, end) &&
           SetParts(view, year, month, day, hour, minute, second, throwOnError) &&
           SetView(view, local, throwOnError) && OnChange();
}

bool QelDateTime::SetFromNumber(double number, bool notify, bool local, bool throwOnError) {
    // Tested before rounding, so 0.3 does not count as null and goes on to ReadNumberForm.
    if (number == 0) {
        SetNull();
        return true;
    }
    QelDateTimeDataType view;
    // SetView is told not to raise, so a local time without a UTC date ends in kErrInvalidData
    // like other bad numbers.
    if (ReadNumberForm(number, view) && SetView(view, local, false)) {
        // When OnChange returns false, so does this, without raising and with the new moment
        // stored.
        return !notify || OnChange();
    }
    if (throwOnError) {
        throw QelExceptDateTime(qelutils::kErrInvalidData, qelutils::Here(kValuesUnit), StrVector(number));
    }
    return false;
}

bool QelDateTime::SetFromNumber(double number, bool local, bool throwOnError) {
    // With three arguments the second is `local`, not `notify`, so leaving one out silently
    // changes its meaning.
    return SetFromNumber(number, true, local, throwOnError);
}

bool QelDateTime::Get(std::uint16_t& year, std::uint16_t& month, std::uint16_t& day, std::uint16_t& hour,
                      std::uint16_t& minute, std::uint16_t& second, bool local) const {
    // Called on its own line so that the time parts are stored even when the date is invalid; a
    // plain `&&` would skip GetTime.
    const bool validDate = GetDate(year, month, day, local);
    return GetTime(hour, minute, second, local) && validDate;
}

bool QelDateTime::GetDate(std::uint16_t& year, std::uint16_t& month, std::uint16_t& day, bool local) const {
    // The QelDate constructor used here takes the data unchecked, so an invalid date gives false
    // and no exception.
    return IsValid() && QelDate(GetView(local)).Get(year, month, day);
}

bool QelDateTime::GetTime(std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second,
                          bool local) const {
    if (!IsValid()) {
        return false;
    }
    const std::int32_t time = GetView(local).time;
    Unpack(time, hour, minute, second);
    return IsValidTime(time, false);
}

QelDate QelDateTime::GetDate(bool local) const {
    std::uint16_t year, month, day;
    Unpack(GetView(local).date, year, month, day);
    // Goes through the checking constructor of QelDate, so an invalid date raises kErrDate. Three
    // zeros pass and give the null date.
    return {year, month, day};
}

std::time_t QelDateTime::ToTimeT(bool local) const {
    return IsValid() ? DateTimeToTimeT(GetView(local)) : kNoTimeT;
}

bool QelDateTime::ToTm(std::tm* out) const {
    return IsValid() && DateTimeToTm(value, *out);
}

double QelDateTime::AsNumber(bool local) const {
    const QelDateTimeDataType view = GetView(local);
    // The factor is 64 bits wide, so the product cannot overflow as a 32-bit one would. The result
    // has at most 14 digits for a four-digit year, which a double holds exactly, so ReadNumberForm
    // can split it again.
    return IsValid() ? static_cast<double>(view.date * kNumberDateFactor + view.time) : -1;
}

bool QelDateTime::IsDaylightSaving(bool throwOnError) const {
    return IsDaylightTime(Usable(), false, throwOnError);
}

std::int16_t QelDateTime::TimeZoneOffset(std::int16_t* minutes, bool negate, bool throwOnError) const {
    return ZoneOffset(Usable(), minutes, negate, false, throwOnError);
}

const std::string& QelDateTime::TimeFormat(bool longForm) {
    return LocaleTimeFormat(longForm);
}

std::string QelDateTime::DateTimeFormat(bool longTime, bool longDate) {
    return LocaleDateTimeFormat(longTime, longDate);
}

std::string QelDateTime::TimeFormatByMask(std::uint16_t mask, bool longForm) {
    return LocaleTimeFormatByMask(mask, longForm);
}

std::string QelDateTime::FormatByMask(std::uint16_t mask, bool longTime, bool longDate) {
    return LocaleDateTimeFormatByMask(mask, longTime, longDate);
}

std::string QelDateTime::Format(const std::string& format, bool local) const {
    return IsValid() && !IsNull() ? DateTimeToText(GetView(local), format, false, false) : std::string();
}

std::string QelDateTime::AsString(bool local, bool longTime, bool longDate) const {
    return Format(DateTimeFormat(longTime, longDate), local);
}

std::string QelDateTime::AsString(std::uint16_t mask, bool local, bool longTime, bool longDate) const {
    return Format(FormatByMask(mask, longTime, longDate), local);
}

std::string QelDateTime::AsDateString(bool longForm, bool local) const {
    return Format(DateFormat(longForm), local);
}

std::string QelDateTime::AsDateString(std::uint16_t mask, bool local, bool longForm) const {
    // Two arguments select the date-only version from DateValue, which the using-declaration in
    // the class keeps visible beside the three-argument one.
    return Format(FormatByMask(mask, longForm), local);
}

std::string QelDateTime::AsTimeString(bool longForm, bool local) const {
    // Format asks for a date even though none is shown, so the null value gives an empty text, not
    // midnight.
    return Format(TimeFormat(longForm), local);
}

std::string QelDateTime::AsTimeString(std::uint16_t mask, bool local, bool longForm) const {
    return Format(TimeFormatByMask(mask, longForm), local);
}

// Both moments go to the local clock first, so day limits are local: in a zone two hours ahead,
// 21:30 and 22:30 UTC fall on different dates. There is no -1 for invalid values as in QelDate;
// Usable deals with them.
template <class Between>
std::int32_t QelDateTime::Difference(Between between, const QelDateTime& a, const QelDateTime& b) {
    const QelDateTimeDataType from = ToLocalView(a.Usable());
    return between(from, ToLocalView(b.Usable()));
}

std::int32_t QelDateTime::DiffYears(const QelDateTime& a, const QelDateTime& b) {
    return Difference(YearsBetween, a, b);
}

std::int32_t QelDateTime::DiffMonths(const QelDateTime& a, const QelDateTime& b) {
    return Difference(MonthsBetween, a, b);
}

std::int32_t QelDateTime::DiffDays(const QelDateTime& a, const QelDateTime& b) {
    return Difference(DaysBetween, a, b);
}

std::int32_t QelDateTime::DiffHours(const QelDateTime& a, const QelDateTime& b) {
    // Clock hours, not elapsed ones: from 01:30 to 03:30 across a skipped hour counts as 2, though
    // only one hour has passed.
    return Difference(HoursBetween, a, b);
}

std::int32_t QelDateTime::DiffMinutes(const QelDateTime& a, const QelDateTime& b) {
    return Difference(MinutesBetween, a, b);
}

std::int32_t QelDateTime::DiffSeconds(const QelDateTime& a, const QelDateTime& b) {
    return Difference(SecondsBetween, a, b);
}

}  // namespace qelDate
