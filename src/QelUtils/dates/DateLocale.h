#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "QelUtils/dates/Calendar.h"
#include "QelUtils/dates/Weeks.h"

// What a locale says about dates. A setting that cannot be read raises QelExceptSys with `throwOnError`, and
// otherwise stays empty.

namespace qelDate {

/// A Windows picture and the format that means the same.
struct DatePicturePair {
    std::string picture;
    std::string format;
};

/// The days start with Monday, the months with January and the time markers with the one before noon.
struct QelDateLocaleInfo {
    std::string name;  ///< The three-letter name of the language; "C" for the English defaults.
    std::array<std::string, DaysPerWeek> shortDayNames;
    std::array<std::string, DaysPerWeek> longDayNames;
    std::array<std::string, MonthsPerYear> shortMonthNames;
    std::array<std::string, MonthsPerYear> longMonthNames;
    std::array<std::string, 2> amPmLetters;
    std::array<std::string, 2> amPmDesignators;
    bool timeMarkerFirst = false;
    std::string dateSeparator;
    std::string timeSeparator;
    DatePicturePair shortDate;
    DatePicturePair longDate;
    DatePicturePair yearMonth;
    DatePicturePair shortTime;
    DatePicturePair longTime;
    std::uint16_t firstDayOfWeek = kMonday;
    std::uint32_t firstWeekRule = kFirstWeekFourDays;
};

using DateLocaleMap = std::map<LCID, QelDateLocaleInfo>;

/// Whether the current locale is the user's default one or the system's. Set it before other threads start.
inline bool UseUserDefaultLocale = true;

/// The look-ups read a locale once and then keep its record, unchanged, until the library is unloaded. Any
/// thread may call them. A look-up that raises keeps nothing.
const QelDateLocaleInfo& GetDateLocale(bool userDefault, bool throwOnError);
const QelDateLocaleInfo& GetCurrentDateLocale(bool throwOnError);
const QelDateLocaleInfo& GetDateLocaleById(LCID id, bool throwOnError);
/// Takes a name that qelutils::FindLocaleId knows, "C" for the English defaults, or the empty text for the
/// current locale. An unknown name raises kErrInvalidParameter or gives the current locale.
const QelDateLocaleInfo& GetDateLocaleByName(const std::string& name, bool throwOnError);

/// The records kept so far, those of the default locales under their pseudo ids and the English one under 0.
/// Use it only while no other thread uses dates.
DateLocaleMap& GetDateLocaleMap();

QelDateLocaleInfo& FillDateLocale(QelDateLocaleInfo& record, LCID id, bool throwOnError);
/// Leaves a record that has a name as it is.
QelDateLocaleInfo& SetEnglishDefaults(QelDateLocaleInfo& record);

/// A picture of a locale, or with `toFormat` its format. The short time is the long one without its seconds,
/// provided that they stand at its end: "h:mm:ss tt" keeps them.
std::string ReadDatePicture(LCID id, bool shortForm, bool toFormat, bool throwOnError);
std::string ReadTimePicture(LCID id, bool shortForm, bool toFormat, bool throwOnError);
std::string ReadYearMonthPicture(LCID id, bool toFormat, bool throwOnError);
std::string ConvertPicture(bool toFormat, const std::string& picture);

/// As qelutils::GetLocaleInfoNumber, for narrower types.
std::uint32_t GetLocaleInfoBool(LCID id, LCTYPE type, bool* out, bool throwOnError);
std::uint32_t GetLocaleInfoU16(LCID id, LCTYPE type, std::uint16_t* out, bool throwOnError);

}  // namespace qelDate
