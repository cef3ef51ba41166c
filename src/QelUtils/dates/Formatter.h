#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "QelUtils/dates/PackedValues.h"

namespace qelDate {

/// The name in the current locale; empty for an invalid date, and for the month of the null date. These raise
/// when the locale cannot be read.
std::string DayName(const QelDateDataType& value, bool longName);
std::string MonthName(const QelDateDataType& value, bool longName);

/// Writes a date or a date-time, unchecked, in the current locale. `out` stays as it was when the text is
/// empty or the format null. `throwOnError` goes to the look-up of the locale. The conversions:
///
///     %Y %y %C  year, in two digits, century   %H %I  hour of 24, of 12      %x  short date (%#x long)
///     %m %b %B  month, short name, long name   %M %S  minute, second         %X  long time (%#X short)
///     %d %a %A  day, short name, long name     %p     AM or PM (%#p A or P)  %c  %x %X (%#c long date)
///     %e %h     %#d, %b                        %z     name of the zone       %D  %m/%d/%y
///     %u %w     weekday: Monday 1, Sunday 0    %j     day of the year        %T  %H:%M:%S
///     %W %U     week from Monday, from Sunday  %n %t %%  line feed, tab, %   %r  %I:%M:%S %p
///
/// A "#" after the "%" drops leading zeros. An unknown conversion writes nothing, and so does a conversion of
/// the time when `value` is only a date.
void FormatDateTime(const QelDateDataType* value, const char* format, std::string* out, bool throwOnError);

/// A value without a date gives the empty text. With `check` so does an invalid one, unless `throwOnError`
/// makes the check raise.
std::string DateToText(const QelDateDataType& value, const std::string& format, bool check,
                       bool throwOnError);
std::string DateTimeToText(const QelDateTimeDataType& value, const std::string& format, bool check,
                           bool throwOnError);
std::string PartsToText(Part year, Part month, Part day, const std::string& format, bool check,
                        bool throwOnError);
/// Checks the time whatever `check` says.
std::string PartsToText(Part year, Part month, Part day, Part hour, Part minute, Part second,
                        const std::string& format, bool check, bool throwOnError);
std::string TmToText(const std::tm& fields, const std::string& format, bool check, bool throwOnError);

/// The same in the formats of the current locale, whole or reduced to the `parts` of a PartMask.
std::string DateAsText(const QelDateDataType& value, bool longForm, bool check, bool throwOnError);
std::string TimeAsText(const QelDateTimeDataType& value, bool longForm, bool check, bool throwOnError);
std::string DateTimeAsText(const QelDateTimeDataType& value, bool longTime, bool longDate, bool check,
                           bool throwOnError);
std::string DatePartsAsText(const QelDateDataType& value, std::uint16_t parts, bool longForm, bool check,
                            bool throwOnError);
std::string TimePartsAsText(const QelDateTimeDataType& value, std::uint16_t parts, bool longForm, bool check,
                            bool throwOnError);
std::string DateTimePartsAsText(const QelDateTimeDataType& value, std::uint16_t parts, bool longTime,
                                bool longDate, bool check, bool throwOnError);

}  // namespace qelDate
