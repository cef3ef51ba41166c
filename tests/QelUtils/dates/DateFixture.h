#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "QelUtils/dates/DateLocale.h"
#include "QelUtils/dates/TimeZone.h"
#include "support/Errors.h"

namespace qelDate {

inline void PrintTo(const QelDateTimeDataType& value, std::ostream* out) {
    *out << value.date << ' ' << value.time;
}

inline QelDateDataType On(std::int32_t date) {
    return QelDateDataType(date);
}

/// Write a time before ten o'clock without its leading zero, which would make it octal.
inline QelDateTimeDataType At(std::int32_t date, std::int32_t time) {
    return QelDateTimeDataType(date, time);
}

inline SYSTEMTIME Rule(WORD month, WORD occurrence, WORD weekday, WORD hour, WORD minute = 0) {
    return {0, month, weekday, occurrence, hour, minute, 0, 0};
}

/// Two hours east of UTC, and three from the last Sunday of March 02:00 to the last one of October 03:00.
inline TimeZoneInfo EasternZone() {
    return {-120, -60, "Winter", "Summer", true, Rule(3, 5, 0, 2), Rule(10, 5, 0, 3)};
}

/// As Raises, for an error with this one argument.
template <class Error = QelExceptDateTime>
auto RaisesWith(std::int32_t code, const std::string& argument) {
    return testing::Throws<Error>(testing::AllOf(
        testing::Property("code", &Error::GetErrorCode, code),
        testing::Property("arguments", &Error::GetArgs, testing::Pointee(testing::ElementsAre(argument)))));
}

/// Puts the English defaults and EasternZone in the place of the host's locale and zone.
class DateFixture : public testing::Test {
protected:
    DateFixture() {
        GetDateLocaleMap() = {{LOCALE_USER_DEFAULT, {}}};
        SetEnglishDefaults(UserLocale());
        GetTimeZoneInfo(true) = EasternZone();
    }

    ~DateFixture() override {
        GetDateLocaleMap().clear();
        UseUserDefaultLocale = true;
        GetTimeZoneInfo(false) = {};
    }

    static QelDateLocaleInfo& UserLocale() { return GetDateLocaleMap()[LOCALE_USER_DEFAULT]; }
    static QelDateLocaleInfo& SystemLocale() { return GetDateLocaleMap()[LOCALE_SYSTEM_DEFAULT]; }
};

}  // namespace qelDate
