#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "QelUtils/dates/DateValue.h"

namespace qelDate {

class QelDateTime;

/// A calendar date without a time zone, or the null date. DateValue has its steps, comparisons and week
/// queries.
class QelDate : public DateValue<QelDate, QelDateDataType> {
public:
    QelDate() = default;
    /// Takes `data` unchecked, which is also the way to make a span such as "one month".
    explicit QelDate(const QelDateDataType& data) : DateValue(data) {}
    /// The local date of that moment.
    explicit QelDate(const QelDateTime& dateTime);
    /// An invalid date gives the null date.
    explicit QelDate(std::int32_t packedDate);
    /// An invalid date raises kErrDate.
    QelDate(std::uint16_t year, std::uint16_t month, std::uint16_t day);
    /// A null or empty format means the short date. A text that is no date gives the null date.
    QelDate(const std::string& text, const char* format);

    QelDate& operator=(const QelDateDataType& data) { return Assign(data); }
    QelDate& operator=(const QelDateTime& dateTime);
    /// An invalid date raises as IsValidDate does.
    QelDate& operator=(std::int32_t packedDate);

    /// Today's date in UTC. OnChange does not run.
    QelDate& SetToday();

    /// These fail for an invalid date; three zeros are the null date.
    bool Set(std::uint16_t year, std::uint16_t month, std::uint16_t day);
    bool SetPacked(std::int32_t packedDate);
    /// As DateFromTimeT.
    bool SetFromTimeT(std::time_t t, bool local, bool throwOnError);
    /// As ParseDate, with the result checked. Parts that the format does not name keep their values.
    bool SetFromText(const char* text, const char* format, bool throwOnError, const char** end);

    /// Stores the parts and tells whether they are valid.
    bool Get(std::uint16_t& year, std::uint16_t& month, std::uint16_t& day) const;
    std::uint16_t GetYear() const { return PartIfValid(PackedHigh(value.date)); }
    std::uint16_t GetMonth() const { return PartIfValid(PackedMiddle(value.date)); }
    std::uint16_t GetDay() const { return PartIfValid(PackedLow(value.date)); }
    std::int32_t GetPacked() const { return value.date; }
    explicit operator long() const { return value.date; }
    const QelDateDataType& GetData() const { return value; }

    /// The start of the day in UTC, as DateToTimeT and DateToTm give it.
    std::time_t ToTimeT() const;
    bool ToTm(std::tm* out) const;

    bool IsLeapYear() const { return IsValid() && value.leap; }
    std::uint16_t DaysInMonth() const { return DaysInMonthOf(value); }
    /// As IsDaylightDate and ZoneOffset, in the system's zone.
    bool IsDaylightSaving(bool throwOnError) const;
    std::int16_t TimeZoneOffset(std::int16_t* minutes, bool negate, bool throwOnError) const;

    /// The text in a format of FormatDateTime, or in that of the current locale; empty for the null date.
    std::string Format(const std::string& format) const;
    std::string AsString(bool longForm) const { return Format(DateFormat(longForm)); }
    std::string AsString(std::uint16_t mask, bool longForm) const {
        return Format(FormatByMask(mask, longForm));
    }
    std::string AsDateString(bool longForm) const { return AsString(longForm); }
    std::string AsDateString(std::uint16_t mask, bool longForm) const { return AsString(mask, longForm); }

    /// One day on or back. The postfix forms too return the changed date.
    QelDate& operator++();
    QelDate& operator--();
    QelDate& operator++(int) { return ++*this; }
    QelDate& operator--(int) { return --*this; }

    /// As YearsBetween and its siblings; -1 when IsValid is false for either date.
    static std::int32_t DiffYears(const QelDate& a, const QelDate& b);
    static std::int32_t DiffMonths(const QelDate& a, const QelDate& b);
    static std::int32_t DiffDays(const QelDate& a, const QelDate& b);
};

}  // namespace qelDate
