#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "QelUtils/dates/DateValue.h"
#include "QelUtils/dates/QelDate.h"

namespace qelDate {

/// A moment, to the second, or the null value. It is stored in UTC; with `local` set, the parts, texts and
/// numbers that an operation takes or gives are local time. DateValue has its comparisons, week queries and
/// other steps.
///
/// The number form of a moment reads yyyymmddhhmmss, and is 0 for the null value.
class QelDateTime : public DateValue<QelDateTime, QelDateTimeDataType> {
public:
    QelDateTime() = default;
    /// Takes `data` unchecked, which is also the way to make a span such as "one month".
    explicit QelDateTime(const QelDateTimeDataType& data) : DateValue(data) {}
    /// The local midnight of that date.
    explicit QelDateTime(const QelDate& date);
    /// These raise kErrInvalidData for a number that is no moment.
    QelDateTime(double number, bool local);
    QelDateTime(std::time_t t, bool local);
    /// These raise kErrDate for invalid parts, and kErrTime for a local time that has no date in UTC.
    QelDateTime(std::uint16_t year, std::uint16_t month, std::uint16_t day, bool local);
    QelDateTime(std::uint16_t year, std::uint16_t month, std::uint16_t day, std::uint16_t hour,
                std::uint16_t minute, std::uint16_t second, bool local);
    /// A null or empty format means the short date and the long time. A text that is no moment gives null.
    QelDateTime(const std::string& text, const char* format, bool local);

    /// As the constructors; the numbers are UTC.
    QelDateTime& operator=(const QelDateTimeDataType& data) { return Assign(data); }
    QelDateTime& operator=(const QelDate& date);
    QelDateTime& operator=(double number);
    QelDateTime& operator=(std::time_t t);

    QelDateTime& SetNow();

    /// These fail for invalid parts. Setting the date keeps the time of day, and the reverse.
    bool Set(std::uint16_t year, std::uint16_t month, std::uint16_t day, std::uint16_t hour,
             std::uint16_t minute, std::uint16_t second, bool local);
    bool SetDate(std::uint16_t year, std::uint16_t month, std::uint16_t day, bool local);
    bool SetDate(const QelDate& date, bool local);
    bool SetTime(std::uint16_t hour, std::uint16_t minute, std::uint16_t second, bool local);
    /// Without `keepTime` the time becomes midnight. OnChange does not run.
    bool SetPackedDate(std::int32_t packedDate, bool local, bool keepTime);
    QelDateTime& ClearTime(bool local);

    /// As DateTimeFromTimeT.
    bool SetFromTimeT(std::time_t t, bool local, bool throwOnError);
    /// As ParseDateTime, with the result checked. Parts that the format does not name keep their values.
    bool SetFromText(const char* text, const char* format, bool local, bool throwOnError, const char** end);
    /// Rounds to a whole number. One that is no moment fails or raises kErrInvalidData. Without `notify`,
    /// OnChange runs only for 0.
    bool SetFromNumber(double number, bool notify, bool local, bool throwOnError);
    bool SetFromNumber(double number, bool local, bool throwOnError);

    /// These store the parts and tell whether they are valid.
    bool Get(std::uint16_t& year, std::uint16_t& month, std::uint16_t& day, std::uint16_t& hour,
             std::uint16_t& minute, std::uint16_t& second, bool local) const;
    bool GetDate(std::uint16_t& year, std::uint16_t& month, std::uint16_t& day, bool local) const;
    bool GetTime(std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second, bool local) const;

    QelDate GetDate(bool local) const;
    std::uint16_t GetYear(bool local) const { return PartIfValid(PackedHigh(GetView(local).date)); }
    std::uint16_t GetMonth(bool local) const { return PartIfValid(PackedMiddle(GetView(local).date)); }
    std::uint16_t GetDay(bool local) const { return PartIfValid(PackedLow(GetView(local).date)); }
    std::uint16_t GetHour(bool local) const { return PartIfValid(PackedHigh(GetView(local).time)); }
    std::uint16_t GetMinute(bool local) const { return PartIfValid(PackedMiddle(GetView(local).time)); }
    std::uint16_t GetSecond(bool local) const { return PartIfValid(PackedLow(GetView(local).time)); }
    std::int32_t GetPackedDate(bool local) const { return IsValid() ? GetView(local).date : 0; }
    QelDateTimeDataType GetView(bool local) const;
    QelDateTimeDataType GetData(bool local) const { return GetView(local); }

    /// As DateTimeToTimeT and DateTimeToTm.
    std::time_t ToTimeT(bool local) const;
    explicit operator std::time_t() const { return ToTimeT(false); }
    bool ToTm(std::tm* out) const;
    /// -1 when IsValid is false.
    double AsNumber(bool local) const;
    explicit operator double() const { return AsNumber(false); }

    bool IsLeapYear(bool local) const { return IsValid() && GetView(local).leap; }
    std::uint16_t DaysInMonth(bool local) const { return PartIfValid(DaysInMonthOf(GetView(local))); }
    /// As IsDaylightTime and ZoneOffset, in the system's zone.
    bool IsDaylightSaving(bool throwOnError) const;
    std::int16_t TimeZoneOffset(std::int16_t* minutes, bool negate, bool throwOnError) const;

    /// The formats of the current locale, whole or reduced to a PartMask.
    static const std::string& TimeFormat(bool longForm);
    static std::string DateTimeFormat(bool longTime, bool longDate);
    static std::string TimeFormatByMask(std::uint16_t mask, bool longForm);
    static std::string FormatByMask(std::uint16_t mask, bool longTime, bool longDate);
    using DateValue::FormatByMask;

    /// The text in a format of FormatDateTime, or in those of the current locale; empty without a date.
    std::string Format(const std::string& format, bool local) const;
    std::string AsString(bool local, bool longTime, bool longDate) const;
    std::string AsString(std::uint16_t mask, bool local, bool longTime, bool longDate) const;
    std::string AsDateString(bool longForm, bool local) const;
    std::string AsDateString(std::uint16_t mask, bool local, bool longForm) const;
    std::string AsTimeString(bool longForm, bool local) const;
    std::string AsTimeString(std::uint16_t mask, bool local, bool longForm) const;

    /// As AddDays.
    bool AddHours(std::int32_t n) { return Step(StepHours, n); }
    bool AddMinutes(std::int32_t n) { return Step(StepMinutes, n); }
    bool AddSeconds(std::int32_t n) { return Step(StepSeconds, n); }
    bool SubtractHours(std::int32_t n) { return Step(StepHours, -std::int64_t{n}); }
    bool SubtractMinutes(std::int32_t n) { return Step(StepMinutes, -std::int64_t{n}); }
    bool SubtractSeconds(std::int32_t n) { return Step(StepSeconds, -std::int64_t{n}); }

    /// As YearsBetween and its siblings, on the local clock: the night in which it is put forward has 24
    /// hours too.
    static std::int32_t DiffYears(const QelDateTime& a, const QelDateTime& b);
    static std::int32_t DiffMonths(const QelDateTime& a, const QelDateTime& b);
    static std::int32_t DiffDays(const QelDateTime& a, const QelDateTime& b);
    static std::int32_t DiffHours(const QelDateTime& a, const QelDateTime& b);
    static std::int32_t DiffMinutes(const QelDateTime& a, const QelDateTime& b);
    static std::int32_t DiffSeconds(const QelDateTime& a, const QelDateTime& b);

private:
    /// The reverse of GetView, without OnChange. A local time that has no date in UTC fails or raises
    /// kErrTime.
    bool SetView(const QelDateTimeDataType& view, bool local, bool throwOnError);

    template <class Between>
    static std::int32_t Difference(Between between, const QelDateTime& a, const QelDateTime& b);
};

}  // namespace qelDate
