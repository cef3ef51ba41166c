#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "QelUtils/dates/DateLocale.h"
#include "QelUtils/dates/Pictures.h"

// The pictures and formats of a locale, whole or reduced to the `parts` of a PartMask. A date and a time are
// joined by a space. Mind that the pictures ask whether the form is short, the formats whether it is long.

namespace qelDate {

/// Names a record as GetDateLocale or as GetDateLocaleByName does. With two overloads in place of this class,
/// a string literal would choose the bool.
class LocaleChoice {
public:
    LocaleChoice(bool userDefault) : userDefault(userDefault) {}
    LocaleChoice(const std::string& name) : name(name) {}
    LocaleChoice(const char* name) : name(name) {}

    const QelDateLocaleInfo& Record(bool throwOnError) const;

private:
    bool userDefault = true;
    std::optional<std::string> name;
};

const DatePicturePair& LocaleDatePicture(const LocaleChoice& locale, bool shortForm, bool throwOnError);
const DatePicturePair& LocaleTimePicture(const LocaleChoice& locale, bool shortForm, bool throwOnError);
std::string LocaleDateTimePicture(const LocaleChoice& locale, bool shortTime, bool shortDate,
                                  bool throwOnError);

std::string LocaleDatePictureByMask(std::uint16_t parts, const LocaleChoice& locale, bool shortForm,
                                    bool throwOnError);
std::string LocaleTimePictureByMask(std::uint16_t parts, const LocaleChoice& locale, bool shortForm,
                                    bool throwOnError);
std::string LocaleDateTimePictureByMask(std::uint16_t parts, const LocaleChoice& locale, bool shortTime,
                                        bool shortDate, bool throwOnError);

/// The formats of the current locale; empty where it cannot be read.
const std::string& LocaleDateFormat(bool longForm);
const std::string& LocaleTimeFormat(bool longForm);
std::string LocaleDateTimeFormat(bool longTime, bool longDate);

std::string LocaleDateFormatByMask(std::uint16_t parts, bool longForm);
std::string LocaleTimeFormatByMask(std::uint16_t parts, bool longForm);
std::string LocaleDateTimeFormatByMask(std::uint16_t parts, bool longTime, bool longDate);

std::string JoinWithSpace(const std::string& a, const std::string& b);

}  // namespace qelDate
