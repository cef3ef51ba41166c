#pragma once

#include <cstdint>

#include "QelUtils/errors/QelExcept.h"

namespace qelDate {

/// The codes of QelExceptDateTime.
enum DateErrorCode : std::int32_t {
    kErrDateTime = 650,
    kErrDate,
    kErrTime,
    kErrYear,
    kErrMonth,
    kErrDay,
    kErrHour,
    kErrMinute,
    kErrSecond,
    kErrPicture,
    kErrPictureSetting,
    kErrPictureTooLong,
    kErrStorageRead,
    kErrStorageEdit,
    kErrWeek,
    kErrDayOfWeek,
};

/// The names under which error positions show the value classes, the calendar and the Windows time functions.
inline constexpr const char* kValuesUnit = "QelDateTime";
inline constexpr const char* kCalendarUnit = "QelDateUtils";
inline constexpr const char* kWindowsUnit = "QelDateWin32";

}  // namespace qelDate
