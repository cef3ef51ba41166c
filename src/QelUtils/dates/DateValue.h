#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>

#include "QelUtils/dates/Arithmetic.h"
#include "QelUtils/dates/Calendar.h"
#include "QelUtils/dates/Formatter.h"
#include "QelUtils/dates/LocalePictures.h"
#include "QelUtils/dates/Weeks.h"
#include "QelUtils/errors/Raise.h"

namespace qelDate {

/// What the getter of a part gives when IsValid is false.
inline constexpr std::uint16_t kNoPart = 65535;

/// The date that QelDate::SetYearWeekDay describes, or the null date for a failure that is not raised.
QelDateDataType DateFromYearWeekDay(Part year, Part week, Part dayOfWeek, std::uint32_t firstWeekRule,
                                    std::uint32_t weekdayRule, bool throwOnError);

/// What QelDate and QelDateTime have in common. `Self` is the class and `Data` the packed value that it
/// wraps. Everything here works on the stored value, which for a QelDateTime is UTC.
///
/// A setter that fails or raises leaves the value as it was; one that succeeds returns the answer of
/// OnChange.
template <class Self, class Data>
class DateValue {
public:
    virtual ~DateValue() = default;

    virtual bool IsNull() const { return !IsValid() || value == Data(); }
    /// A hook for derived classes that runs after a change of the value.
    virtual bool OnChange() { return true; }
    /// A hook by which a derived class says that it has no usable value. Then steps and most setters fail,
    /// texts are empty, and the queries that have no way to say so raise kErrDate.
    virtual bool IsValid() const { return true; }

    bool HasValue() const { return !IsNull(); }
    Self& SetNull() { return Assign(Data()); }

    /// Whether the stored value passes IsValidDate and, if it has a time, IsValidTime.
    bool CheckValue(bool throwOnError) const {
        const bool valid = IsValid() && IsValidDate(value.date, throwOnError);
        if constexpr (kHasTime) {
            return valid && IsValidTime(value.time, throwOnError);
        }
        return valid;
    }

    /// Keeps the time of day. Raises kErrDay or kErrYear when there is no such date.
    bool SetDayOfYear(std::uint16_t year, Part dayOfYear) {
        const QelDateDataType date = DateFromDayOfYear(year, dayOfYear);
        IsValidDate(date.date, true);
        return Store(WithDate(value, date));
    }

    /// Sets the start of day 1 to 7 of a week; any other day raises kErrDayOfWeek whatever `throwOnError`
    /// says. Fails or raises kErrYear when the year has no such week or the day lies in another year.
    bool SetYearWeekDay(std::uint16_t year, Part week, Part dayOfWeek, std::uint32_t firstWeekRule,
                        std::uint32_t weekdayRule, bool throwOnError) {
        const QelDateDataType date =
            DateFromYearWeekDay(year, week, dayOfWeek, firstWeekRule, weekdayRule, throwOnError);
        return !IsNullDate(date) && Store(WithDate(Data(), date));
    }

    Part Century() const { return CenturyOf(value.date); }
    Part DayOfYear() const { return DayOfYearOf(Usable()); }
    /// 1 to 7, or kNoPart for an invalid date.
    std::uint16_t DayOfWeek(std::uint32_t weekdayRule) const {
        return qelDate::DayOfWeek(value, weekdayRule);
    }
    Part WeekOfYear(std::uint32_t firstWeekRule, std::uint32_t weekdayRule) const {
        return qelDate::WeekOfYear(Usable(), firstWeekRule, weekdayRule);
    }
    /// Keeps the time of day.
    Self FirstDayOfWeek(std::uint32_t weekdayRule) const {
        return Self(WithDate(value, qelDate::FirstDayOfWeek(Usable(), weekdayRule)));
    }

    std::string DayName(bool longForm) const { return qelDate::DayName(Usable(), longForm); }
    std::string MonthName(bool longForm) const { return qelDate::MonthName(Usable(), longForm); }

    /// The date format of the current locale, whole or reduced to a PartMask.
    static const std::string& DateFormat(bool longForm) { return LocaleDateFormat(longForm); }
    static std::string FormatByMask(std::uint16_t mask, bool longForm) {
        return LocaleDateFormatByMask(mask, longForm);
    }

    /// A negative count steps the other way. A day that the new month lacks becomes its last one. A step that
    /// would leave the years 1 to 9999, or needs a date where there is none, fails.
    bool AddYears(std::int32_t n) { return Step(StepYears, n); }
    bool AddMonths(std::int32_t n) { return Step(StepMonths, n); }
    bool AddDays(std::int32_t n) { return Step(StepDays, n); }
    bool SubtractYears(std::int32_t n) { return Step(StepYears, -std::int64_t{n}); }
    bool SubtractMonths(std::int32_t n) { return Step(StepMonths, -std::int64_t{n}); }
    bool SubtractDays(std::int32_t n) { return Step(StepDays, -std::int64_t{n}); }

    /// These read the parts of `span` as counts and step by each, from the years down. Only the final day is
    /// cut to the length of its month. When a step fails, nothing changes.
    Self& operator+=(const Self& span) { return StepBySpan(span, 1); }
    Self& operator-=(const Self& span) { return StepBySpan(span, -1); }
    friend Self operator+(Self start, const Self& span) { return start += span; }
    friend Self operator-(Self start, const Self& span) { return start -= span; }

    /// The null value is the earliest.
    friend bool operator==(const Self& a, const Self& b) { return a.value == b.value; }
    friend std::strong_ordering operator<=>(const Self& a, const Self& b) { return a.value <=> b.value; }

protected:
    DateValue() = default;
    explicit DateValue(const Data& data) : value(data) {}
    DateValue(const DateValue&) = default;
    DateValue& operator=(const DateValue& other) {
        if (this != &other) {
            Store(other.value);
        }
        return *this;
    }

    bool Store(const Data& data) {
        value = data;
        return OnChange();
    }

    Self& Assign(const Data& data) {
        if (&data != &value) {
            Store(data);
        }
        return static_cast<Self&>(*this);
    }

    /// The value, for a query that raises kErrDate when there is no usable one.
    const Data& Usable() const {
        if (!IsValid()) {
            throw QelExceptDateTime(kErrDate, qelutils::Here(kValuesUnit), StrVector() << value.date);
        }
        return value;
    }

    std::uint16_t PartIfValid(Part part) const { return IsValid() ? part : kNoPart; }

    static void Unpack(std::int32_t packed, std::uint16_t& high, std::uint16_t& middle, std::uint16_t& low) {
        high = PackedHigh(packed);
        middle = PackedMiddle(packed);
        low = PackedLow(packed);
    }

    template <class UnitStep>
    bool Step(UnitStep step, std::int64_t n) {
        Data moved = value;
        return IsValid() && step(moved, n) && StoreClamped(moved);
    }

    Data value;

private:
    static constexpr bool kHasTime = std::same_as<Data, QelDateTimeDataType>;

    static Data WithDate(Data data, const QelDateDataType& date) {
        static_cast<QelDateDataType&>(data) = date;
        return data;
    }

    bool StoreClamped(Data moved) {
        if (!IsNullDate(moved)) {
            SetPackedLow(moved.date, ClampedDay(moved));
        }
        return IsValidDate(moved.date, false) && Store(moved);
    }

    Self& StepBySpan(const DateValue& span, int sign) {
        const Data& counts = span.value;
        Data moved = value;
        bool possible = IsValid() && span.IsValid() && StepYears(moved, sign * PackedHigh(counts.date)) &&
                        StepMonths(moved, sign * PackedMiddle(counts.date)) &&
                        StepDays(moved, sign * PackedLow(counts.date));
        if constexpr (kHasTime) {
            possible = possible && StepSeconds(moved, sign * ToSecondCount(counts.time).count());
        }
        if (possible) {
            StoreClamped(moved);
        }
        return static_cast<Self&>(*this);
    }
};

}  // namespace qelDate
