/*
 * Turns a packed date or date-time into text under a format of percent conversions. The text
 * functions settle the format and whether the value is checked, then pass through DateToText to
 * FormatDateTime, which runs a Writer over the format. The Writer gathers its output in one
 * string, and composite conversions such as %c, as well as the formats of the locale, go back
 * through the same Write. A value travels as a reference to its date base and the Writer finds the
 * time of day by the dynamic type, so a copy cut down to the base would lose its time.
 */
#include "QelUtils/dates/Formatter.h"

#include <string_view>
#include <utility>

#include "QelUtils/dates/Calendar.h"
#include "QelUtils/dates/CalendarTime.h"
#include "QelUtils/dates/Conversion.h"
#include "QelUtils/dates/LocalePictures.h"
#include "QelUtils/dates/TimeZone.h"
#include "QelUtils/dates/Weeks.h"
#include "QelUtils/text/Format.h"

namespace qelDate {
namespace {

constexpr int kNoon = 12;
constexpr int kTwoDigitYears = 100;

/// Collects the text of one value.
class Writer {
public:
    Writer(const QelDateDataType& value, bool throwOnError)
        : value(value),
          dateTime(dynamic_cast<const QelDateTimeDataType*>(&value)),
          throwOnError(throwOnError) {}

    // TakeConversion cuts the literal text and the conversion off the front of `format`, which is
    // what ends the loop. WriteConversion may call back into this method for a composite
    // conversion. That works because the position is kept in the parameter, while the nested calls
    // share only `text` and append to it in order.
    void Write(std::string_view format) {
        while (!format.empty()) {
            const Conversion conversion = TakeConversion(format);
            text += conversion.literal;
            WriteConversion(conversion);
        }
    }

    std::string text;

private:
    void WriteConversion(const Conversion& conversion);
    void WriteClock(const Conversion& conversion, std::int32_t time);
    void WriteZoneName();

    // `digits` is a least width, not a limit. With two digits 5 gives "05", in the short form "5",
    // and %e with its width of 1 still writes 17 in full.
    void WriteNumber(int number, int digits, bool shortForm) {
        text += qelutils::Format("%0*d", shortForm ? 1 : digits, number);
    }

    void WriteDate(bool longForm) {
        Write(LocaleDatePicture(UseUserDefaultLocale, !longForm, throwOnError).format);
    }
    void WriteTime(bool longForm) {
        Write(LocaleTimePicture(UseUserDefaultLocale, !longForm, throwOnError).format);
    }

    // Held by reference, so the value must outlive the Writer.
    const QelDateDataType& value;
    const QelDateTimeDataType* dateTime;  ///< Null when the value is only a date.
    bool throwOnError;
};

// The date parts are cut out of the packed number: 20240305 gives 2024, 3 and 5. Letters not
// handled here go on to WriteClock, so a new date conversion belongs in this switch and a new
// conversion of the time in the other.
void Writer::WriteConversion(const Conversion& conversion) {
    const bool flag = conversion.flagged;
    switch (conversion.letter) {
        case 'Y':
            return WriteNumber(PackedHigh(value.date), 4, flag);
        case 'y':
            // The remainder drops the century: 2024 gives 24, and 2005 gives "05", or "5" with the
            // flag.
            return WriteNumber(PackedHigh(value.date) % kTwoDigitYears, 2, flag);
        case 'C':
            return WriteNumber(CenturyOf(value.date), 2, flag);
        case 'm':
            return WriteNumber(PackedMiddle(value.date), 2, flag);
        case 'd':
            return WriteNumber(PackedLow(value.date), 2, flag);
        case 'e':
            return WriteNumber(PackedLow(value.date), 1, flag);
        case 'j':
            return WriteNumber(DayOfYearOf(value), 3, flag);
        case 'u':
            return WriteNumber(DayOfWeek(value, kMondayFirst), 1, flag);
        case 'w':
            // DayOfWeek counts from 1, so one is taken off to make Sunday 0.
            return WriteNumber(DayOfWeek(value, kSundayFirst) - 1, 2, flag);
        case 'U':
            return WriteNumber(WeekOfYear(value, kFirstWeekFourDays, kSundayFirst), 2, flag);
        case 'W':
            return WriteNumber(WeekOfYear(value, kFirstWeekFourDays, kMondayFirst), 2, flag);
        case 'a':
        case 'A':
            // The name functions check the date themselves, so an invalid one adds nothing here.
            // They look up the locale with their own `true`, not with the flag of the Writer.
            text += DayName(value, conversion.letter == 'A');
            return;
        case 'b':
        case 'h':
        case 'B':
            text += MonthName(value, conversion.letter == 'B');
            return;
        case 'c':
            // The flag reaches only the date: "%#x" is the long date, while "%X" stays the long
            // time in both cases.
            return Write(flag ? "%#x %X" : "%x %X");
        case 'x':
            return WriteDate(flag);
        case 'X':
            // The flag works the other way round from %x: a plain %X is the long form and "%#X"
            // the short one.
            return WriteTime(!flag);
        case 'D':
            return Write("%m/%d/%y");
        case 'r':
            return Write("%I:%M:%S %p");
        case 'T':
            return Write("%H:%M:%S");
        case 'z':
            return WriteZoneName();
        case 'n':
            return text.push_back('\n');
        case 't':
            return text.push_back('\t');
        case '%':
            return text.push_back('%');
        default:
            // Without a time of day the clock letters end here and write nothing, while the
            // literal text around them has already been added. "%d %H" on a bare date thus leaves
            // the day and a space.
            if (dateTime) {
                WriteClock(conversion, dateTime->time);
            }
    }
}

void Writer::WriteClock(const Conversion& conversion, std::int32_t time) {
    const bool flag = conversion.flagged;
    const Part hour = PackedHigh(time);
    switch (conversion.letter) {
        case 'H':
            return WriteNumber(hour, 2, flag);
        case 'I':
            // Only midnight and noon read 12: an unchecked hour such as 24 keeps its remainder.
            return WriteNumber(hour == 0 || hour == kNoon ? kNoon : hour % kNoon, 2, flag);
        case 'M':
            return WriteNumber(PackedMiddle(time), 2, flag);
        case 'S':
            return WriteNumber(PackedLow(time), 2, flag);
        case 'p': {
            const QelDateLocaleInfo& locale = GetCurrentDateLocale(throwOnError);
            // The comparison serves as the index: hours below 12 take entry 0 and the others entry
            // 1, so midnight is AM and noon PM.
            text += (flag ? locale.amPmLetters : locale.amPmDesignators)[hour >= kNoon];
        }
    }
}

void Writer::WriteZoneName() {
    const TimeZoneInfo& zone = GetTimeZoneInfo(false);
    // A date-time is passed whole, so that its hour can count on a day when the clocks change. A
    // bare date can be judged only by its day.
    const bool daylight = dateTime ? IsDaylightTime(*dateTime, zone, false) : IsDaylightDate(value, zone);
    text += daylight ? zone.daylightName : zone.standardName;
}

}  // namespace

std::string DayName(const QelDateDataType& value, bool longName) {
    // The check must come before the weekday is worked out and used as an index. It is made with
    // `false`, so a bad date gives an empty name instead of raising.
    if (!IsValidDate(value.date, false)) {
        return {};
    }
    const QelDateLocaleInfo& locale = GetCurrentDateLocale(true);
    // DayOfWeekMonday gives 1 for Monday, while the names start at index 0.
    return (longName ? locale.longDayNames : locale.shortDayNames)[DayOfWeekMonday(value) - 1];
}

std::string MonthName(const QelDateDataType& value, bool longName) {
    // The null date has a test of its own because its month is 0, which would become index -1
    // below.
    if (IsNullDate(value) || !IsValidDate(value.date, false)) {
        return {};
    }
    const QelDateLocaleInfo& locale = GetCurrentDateLocale(true);
    return (longName ? locale.longMonthNames : locale.shortMonthNames)[PackedMiddle(value.date) - 1];
}

// `value` must not be null, as it is dereferenced at once. A null format is replaced by "" because
// a string_view cannot be built from a null pointer. The text is collected in the Writer first, so
// `out` also keeps its content if a look-up raises halfway.
void FormatDateTime(const QelDateDataType* value, const char* format, std::string* out, bool throwOnError) {
    Writer writer(*value, throwOnError);
    writer.Write(format ? format : "");
    if (!writer.text.empty()) {
        *out = std::move(writer.text);
    }
}

std::string DateToText(const QelDateDataType& value, const std::string& format, bool check,
                       bool throwOnError) {
    std::string text;
    // The null date is sorted out before the check, so it gives the empty text and does not raise,
    // even with `check` and `throwOnError` both set.
    if (!IsNullDate(value) && (!check || IsValidDate(value.date, throwOnError))) {
        FormatDateTime(&value, format.c_str(), &text, throwOnError);
    }
    return text;
}

std::string DateTimeToText(const QelDateTimeDataType& value, const std::string& format, bool check,
                           bool throwOnError) {
    // Only the time is checked here; DateToText checks the date. It also refuses a null date, so a
    // time without a date gives the empty text even under a format such as "%H:%M".
    if (check && !IsValidTime(value.time, throwOnError)) {
        return {};
    }
    return DateToText(value, format, check, throwOnError);
}

std::string PartsToText(Part year, Part month, Part day, const std::string& format, bool check,
                        bool throwOnError) {
    QelDateDataType value;
    if (!SetDate(value, year, month, day, check, throwOnError)) {
        return {};
    }
    // SetDate has already applied `check`, so the date is not checked a second time.
    return DateToText(value, format, false, throwOnError);
}

std::string PartsToText(Part year, Part month, Part day, Part hour, Part minute, Part second,
                        const std::string& format, bool check, bool throwOnError) {
    QelDateTimeDataType value;
    // The time is set only if the date was accepted, so when both are bad it is the date that is
    // reported.
    if (!SetDate(value, year, month, day, check, throwOnError) ||
        !SetTime(value, hour, minute, second, true, throwOnError)) {
        return {};
    }
    return DateTimeToText(value, format, check, true);
}

std::string TmToText(const std::tm& fields, const std::string& format, bool check, bool throwOnError) {
    return DateTimeToText(TmToDateTime(fields), format, check, throwOnError);
}

std::string DateAsText(const QelDateDataType& value, bool longForm, bool check, bool throwOnError) {
    return DateToText(value, LocaleDateFormat(longForm), check, throwOnError);
}

std::string TimeAsText(const QelDateTimeDataType& value, bool longForm, bool check, bool throwOnError) {
    return DateTimeToText(value, LocaleTimeFormat(longForm), check, throwOnError);
}

std::string DateTimeAsText(const QelDateTimeDataType& value, bool longTime, bool longDate, bool check,
                           bool throwOnError) {
    // The time flag stands before the date flag, here and in the function called. Both are bool,
    // so the compiler would not notice a swap.
    return DateTimeToText(value, LocaleDateTimeFormat(longTime, longDate), check, throwOnError);
}

std::string DatePartsAsText(const QelDateDataType& value, std::uint16_t parts, bool longForm, bool check,
                            bool throwOnError) {
    // A mask without any part of a date reduces the format to nothing, and the text is then empty
    // too.
    return DateToText(value, LocaleDateFormatByMask(parts, longForm), check, throwOnError);
}

std::string TimePartsAsText(const QelDateTimeDataType& value, std::uint16_t parts, bool longForm, bool check,
                            bool throwOnError) {
    return DateTimeToText(value, LocaleTimeFormatByMask(parts, longForm), check, throwOnError);
}

std::string DateTimePartsAsText(const QelDateTimeDataType& value, std::uint16_t parts, bool longTime,
                                bool longDate, bool check, bool throwOnError) {
    return DateTimeToText(value, LocaleDateTimeFormatByMask(parts, longTime, longDate), check, throwOnError);
}

}  // namespace qelDate
