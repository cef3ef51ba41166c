/*
 * Picks the date and time patterns of a locale, whole or cut down to chosen parts. The picture
 * functions take a LocaleChoice, let the caller decide about raising and return Windows pictures.
 * The format functions use the user's default locale, never ask the look-up to raise and return
 * percent formats. Both rest on LocaleDatePicture and LocaleTimePicture, which hand out references
 * into the locale record, while joined and reduced patterns are new strings.
 */
#include "QelUtils/dates/LocalePictures.h"

namespace qelDate {
namespace {

// With one side empty the sum is just the other side, so a mask that leaves only a date or only a
// time gets no stray space.
std::string JoinPresent(const std::string& date, const std::string& time) {
    return date.empty() || time.empty() ? date + time : JoinWithSpace(date, time);
}

}  // namespace

const QelDateLocaleInfo& LocaleChoice::Record(bool throwOnError) const {
    // A name takes precedence. `userDefault` counts only when no name was given.
    return name ? GetDateLocaleByName(*name, throwOnError) : GetDateLocale(userDefault, throwOnError);
}

const DatePicturePair& LocaleDatePicture(const LocaleChoice& locale, bool shortForm, bool throwOnError) {
    const QelDateLocaleInfo& record = locale.Record(throwOnError);
    return shortForm ? record.shortDate : record.longDate;
}

const DatePicturePair& LocaleTimePicture(const LocaleChoice& locale, bool shortForm, bool throwOnError) {
    const QelDateLocaleInfo& record = locale.Record(throwOnError);
    return shortForm ? record.shortTime : record.longTime;
}

std::string LocaleDateTimePicture(const LocaleChoice& locale, bool shortTime, bool shortDate,
                                  bool throwOnError) {
    return JoinWithSpace(LocaleDatePicture(locale, shortDate, throwOnError).picture,
                         LocaleTimePicture(locale, shortTime, throwOnError).picture);
}

std::string LocaleDatePictureByMask(std::uint16_t parts, const LocaleChoice& locale, bool shortForm,
                                    bool throwOnError) {
    // Returning here spares the look-up of the locale, so a mask without date parts cannot raise.
    if ((parts & kDateParts) == 0) {
        return {};
    }
    return ReducePicture(parts, LocaleDatePicture(locale, shortForm, throwOnError).picture, kPictureColumn,
                         true);
}

std::string LocaleTimePictureByMask(std::uint16_t parts, const LocaleChoice& locale, bool shortForm,
                                    bool throwOnError) {
    if ((parts & kTimeParts) == 0) {
        return {};
    }
    return ReducePicture(parts, LocaleTimePicture(locale, shortForm, throwOnError).picture, kPictureColumn,
                         false);
}

std::string LocaleDateTimePictureByMask(std::uint16_t parts, const LocaleChoice& locale, bool shortTime,
                                        bool shortDate, bool throwOnError) {
    return JoinPresent(LocaleDatePictureByMask(parts, locale, shortDate, throwOnError),
                       LocaleTimePictureByMask(parts, locale, shortTime, throwOnError));
}

const std::string& LocaleDateFormat(bool longForm) {
    // Callers here say long where the look-up asks for short, hence the negation.
    return LocaleDatePicture(UseUserDefaultLocale, !longForm, false).format;
}

const std::string& LocaleTimeFormat(bool longForm) {
    return LocaleTimePicture(UseUserDefaultLocale, !longForm, false).format;
}

std::string LocaleDateTimeFormat(bool longTime, bool longDate) {
    return JoinWithSpace(LocaleDateFormat(longDate), LocaleTimeFormat(longTime));
}

std::string LocaleDateFormatByMask(std::uint16_t parts, bool longForm) {
    // The mask is narrowed to date parts first, so a mask of time parts alone keeps no element and
    // gives an empty format. The final `true` keeps the literal after the last kept element, which
    // the time version drops.
    return ReducePicture(parts & kDateParts, LocaleDateFormat(longForm), kFormatColumn, true);
}

std::string LocaleTimeFormatByMask(std::uint16_t parts, bool longForm) {
    return ReducePicture(parts & kTimeParts, LocaleTimeFormat(longForm), kFormatColumn, false);
}

std::string LocaleDateTimeFormatByMask(std::uint16_t parts, bool longTime, bool longDate) {
    return JoinPresent(LocaleDateFormatByMask(parts, longDate), LocaleTimeFormatByMask(parts, longTime));
}

// The space goes in even when a side is empty; JoinPresent is the variant that leaves it out.
std::string JoinWithSpace(const std::string& a, const std::string& b) {
    return a + ' ' + b;
}

}  // namespace qelDate
