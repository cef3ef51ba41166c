/*
 * Reads names, separators and pictures of a locale from Windows and keeps them in one map for the
 * whole process, keyed by LCID. The look-ups by default, id or name all end in FindOrFill, which
 * returns the kept record or has FillDateLocale or SetEnglishDefaults make it under the lock.
 * Callers get references into the map, so a record must not be erased or changed while they may
 * still use it. GetDateLocaleMap hands out the same map without taking the lock.
 */
#include "QelUtils/dates/DateLocale.h"

#include <mutex>
#include <span>
#include <utility>

#include "QelUtils/dates/Pictures.h"
#include "QelUtils/errors/Raise.h"
#include "QelUtils/system/CriticalSection.h"
#include "QelUtils/system/Locales.h"
#include "QelUtils/system/StartupOrder.h"
#include "QelUtils/text/Trim.h"

namespace qelDate {
namespace {

// Serves only as the map key of the "C" record: GetDateLocaleByName pairs it with
// SetEnglishDefaults, which asks Windows for nothing.
constexpr LCID kEnglishId = 0;
constexpr const char* kEnglishName = "C";

// The lock is the base class, so a guard takes the cache object itself.
struct LocaleCache : qelutils::critical_base_data {
    DateLocaleMap records;
};

// The priority fixes when the cache is built relative to static objects of other source files,
// whose constructors may already look up a locale.
[[gnu::init_priority(qelutils::kStartDateLocales)]] LocaleCache g_DateLocales;

// The lock is held during `fill` too, so two threads that ask for the same new locale read it only
// once. The returned reference outlives the lock because a `std::map` does not move its elements
// when others are added. `throwOnError` of a look-up matters only while its id has no record; a
// kept one is returned as it is.
template <class Fill>
const QelDateLocaleInfo& FindOrFill(LCID id, Fill fill) {
    const std::lock_guard guard(g_DateLocales);
    if (const auto kept = g_DateLocales.records.find(id); kept != g_DateLocales.records.end()) {
        return kept->second;
    }
    // The record is filled outside the map, so an exception from `fill` leaves no half-read entry
    // and the next look-up tries again.
    QelDateLocaleInfo record;
    fill(record);
    return g_DateLocales.records.emplace(id, std::move(record)).first->second;
}

std::string ReadText(LCID id, LCTYPE type, bool throwOnError) {
    std::string text;
    qelutils::GetLocaleInfoString(id, type, text, throwOnError);
    return text;
}

/// Reads settings whose types are numbered one after another.
void ReadTexts(LCID id, LCTYPE firstType, std::span<std::string> texts, bool throwOnError) {
    // The length of the array decides how many settings are read: seven from LOCALE_SDAYNAME1 on
    // give Monday to Sunday.
    for (std::string& text : texts) {
        text = ReadText(id, firstType++, throwOnError);
    }
}

// Writes `out` only on success, so a default that the caller put there survives a failed read.
template <class Number>
std::uint32_t ReadNarrowed(LCID id, LCTYPE type, Number* out, bool throwOnError) {
    std::uint32_t number = 0;
    const std::uint32_t error = qelutils::GetLocaleInfoNumber(id, type, &number, throwOnError);
    if (error == ERROR_SUCCESS) {
        *out = static_cast<Number>(number);
    }
    return error;
}

DatePicturePair WithFormat(const std::string& picture) {
    return {picture, PictureToFormat(picture)};
}

}  // namespace

const QelDateLocaleInfo& GetDateLocale(bool userDefault, bool throwOnError) {
    // The pseudo id itself becomes the key. The same locale asked for by its real id therefore
    // gets a record of its own.
    return GetDateLocaleById(userDefault ? LOCALE_USER_DEFAULT : LOCALE_SYSTEM_DEFAULT, throwOnError);
}

const QelDateLocaleInfo& GetCurrentDateLocale(bool throwOnError) {
    return GetDateLocale(UseUserDefaultLocale, throwOnError);
}

const QelDateLocaleInfo& GetDateLocaleById(LCID id, bool throwOnError) {
    return FindOrFill(id, [&](QelDateLocaleInfo& record) { FillDateLocale(record, id, throwOnError); });
}

const QelDateLocaleInfo& GetDateLocaleByName(const std::string& name, bool throwOnError) {
    if (name.empty()) {
        return GetCurrentDateLocale(throwOnError);
    }
    // "C" is handled before the search for an id, as its record does not come from Windows.
    if (name == kEnglishName) {
        return FindOrFill(kEnglishId, SetEnglishDefaults);
    }
    if (const LCID id = qelutils::FindLocaleId(name.c_str())) {
        return GetDateLocaleById(id, throwOnError);
    }
    if (throwOnError) {
        throw QelExceptBaseArg(qelutils::kErrInvalidParameter, qelutils::Here(kCalendarUnit),
                               StrVector(name));
    }
    // Reached only when errors are not to be raised, hence the fixed false.
    return GetCurrentDateLocale(false);
}

DateLocaleMap& GetDateLocaleMap() {
    return g_DateLocales.records;
}

QelDateLocaleInfo& FillDateLocale(QelDateLocaleInfo& record, LCID id, bool throwOnError) {
    record.name = qelutils::GetLocaleLanguageName(id, false, throwOnError);
    ReadTexts(id, LOCALE_SABBREVDAYNAME1, record.shortDayNames, throwOnError);
    ReadTexts(id, LOCALE_SDAYNAME1, record.longDayNames, throwOnError);
    ReadTexts(id, LOCALE_SABBREVMONTHNAME1, record.shortMonthNames, throwOnError);
    ReadTexts(id, LOCALE_SMONTHNAME1, record.longMonthNames, throwOnError);
    // LOCALE_S2359 directly follows LOCALE_S1159, so the two entries become the markers before and
    // after noon.
    ReadTexts(id, LOCALE_S1159, record.amPmDesignators, throwOnError);
    // Needs the designators read just above. An empty designator, as in locales with a 24-hour
    // clock, gives an empty letter, since `substr(0, 1)` accepts an empty string.
    record.amPmLetters = {record.amPmDesignators[0].substr(0, 1), record.amPmDesignators[1].substr(0, 1)};
    GetLocaleInfoBool(id, LOCALE_ITIMEMARKPOSN, &record.timeMarkerFirst, throwOnError);

    // Windows counts the first day of the week from 0 for Monday to 6 for Sunday. A failed read is
    // not raised and leaves the 0, which means Monday.
    std::uint16_t daysAfterMonday = 0;
    GetLocaleInfoU16(id, LOCALE_IFIRSTDAYOFWEEK, &daysAfterMonday, false);
    record.firstDayOfWeek = kMonday + daysAfterMonday;

    record.dateSeparator = ReadText(id, LOCALE_SDATE, throwOnError);
    record.timeSeparator = ReadText(id, LOCALE_STIME, throwOnError);
    // The pictures are read unconverted, because WithFormat keeps the picture and derives the
    // format from it.
    record.yearMonth = WithFormat(ReadYearMonthPicture(id, false, throwOnError));
    record.shortDate = WithFormat(ReadDatePicture(id, true, false, throwOnError));
    record.longDate = WithFormat(ReadDatePicture(id, false, false, throwOnError));
    record.longTime = WithFormat(ReadTimePicture(id, false, false, throwOnError));
    record.shortTime = WithFormat(ReadTimePicture(id, true, false, throwOnError));
    return record;
}

QelDateLocaleInfo& SetEnglishDefaults(QelDateLocaleInfo& record) {
    // The name marks a record as filled. It is set last, so a record whose filling was cut short
    // by an exception still counts as empty.
    if (!record.name.empty()) {
        return record;
    }
    record.shortDayNames = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    record.longDayNames = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    record.shortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    record.longMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};
    record.amPmDesignators = {"AM", "PM"};
    record.shortDate = WithFormat("MM/dd/yy");
    record.longDate = WithFormat("dddd, MMMM dd, yyyy");
    record.longTime = WithFormat("HH:mm:ss");
    record.shortTime = WithFormat("HH:mm");
    record.name = std::string(kEnglishName);
    return record;
}

std::string ReadDatePicture(LCID id, bool shortForm, bool toFormat, bool throwOnError) {
    return ConvertPicture(toFormat,
                          ReadText(id, shortForm ? LOCALE_SSHORTDATE : LOCALE_SLONGDATE, throwOnError));
}

std::string ReadTimePicture(LCID id, bool shortForm, bool toFormat, bool throwOnError) {
    std::string picture = ReadText(id, LOCALE_STIMEFORMAT, throwOnError);
    if (shortForm) {
        // The piece to cut must match how the picture writes its seconds: with the separator ":"
        // it is ":ss" for "HH:mm:ss", which leaves "HH:mm", but ":s" for "H:mm:s".
        const char* seconds = picture.find("ss") != std::string::npos ? "ss" : "s";
        picture = qelutils::TrimPiece(picture, ReadText(id, LOCALE_STIME, throwOnError) + seconds);
    }
    // Converted only after the cut, since the piece is spelled in picture letters and would not
    // match a format.
    return ConvertPicture(toFormat, picture);
}

std::string ReadYearMonthPicture(LCID id, bool toFormat, bool throwOnError) {
    return ConvertPicture(toFormat, ReadText(id, LOCALE_SYEARMONTH, throwOnError));
}

std::string ConvertPicture(bool toFormat, const std::string& picture) {
    return toFormat ? PictureToFormat(picture) : picture;
}

std::uint32_t GetLocaleInfoBool(LCID id, LCTYPE type, bool* out, bool throwOnError) {
    return ReadNarrowed(id, type, out, throwOnError);
}

std::uint32_t GetLocaleInfoU16(LCID id, LCTYPE type, std::uint16_t* out, bool throwOnError) {
    return ReadNarrowed(id, type, out, throwOnError);
}

}  // namespace qelDate
