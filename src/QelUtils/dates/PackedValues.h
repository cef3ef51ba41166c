#pragma once

#include <compare>
#include <cstdint>
#include <utility>

// Dates and times of day are kept as decimal numbers that read yyyymmdd and hhmmss. Nothing here checks them.

namespace qelDate {

/// A year, month, day, hour, minute or second.
using Part = std::int16_t;

/// Stands for the date and the time of a value whose conversion failed.
inline constexpr std::int32_t kFailureMarker = -1;

inline constexpr std::int32_t kPackedHighFactor = 10000;
inline constexpr std::int32_t kPackedMiddleFactor = 100;

/// The year of a date or the hour of a time.
constexpr Part PackedHigh(std::int32_t packed) {
    return static_cast<Part>(packed / kPackedHighFactor);
}

/// The month or the minute.
constexpr Part PackedMiddle(std::int32_t packed) {
    return static_cast<Part>(packed % kPackedHighFactor / kPackedMiddleFactor);
}

/// The day or the second.
constexpr Part PackedLow(std::int32_t packed) {
    return static_cast<Part>(packed % kPackedMiddleFactor);
}

constexpr std::int32_t Pack(Part high, Part middle, Part low) {
    return high * kPackedHighFactor + middle * kPackedMiddleFactor + low;
}

constexpr void PackParts(std::int32_t& packed, Part high, Part middle, Part low) {
    packed = Pack(high, middle, low);
}

constexpr void SetPackedHigh(std::int32_t& packed, Part high) {
    packed = Pack(high, PackedMiddle(packed), PackedLow(packed));
}

constexpr void SetPackedMiddle(std::int32_t& packed, Part middle) {
    packed = Pack(PackedHigh(packed), middle, PackedLow(packed));
}

constexpr void SetPackedLow(std::int32_t& packed, Part low) {
    packed = Pack(PackedHigh(packed), PackedMiddle(packed), low);
}

/// A packed date; 0 is the null date. The type is polymorphic so that the formatter can tell whether the
/// value it was given has a time of day too.
struct QelDateDataType {
    constexpr explicit QelDateDataType(std::int32_t date = 0, bool leap = false) : date(date), leap(leap) {}
    QelDateDataType(const QelDateDataType&) = default;
    QelDateDataType& operator=(const QelDateDataType&) = default;
    constexpr virtual ~QelDateDataType() {}

    bool operator==(const QelDateDataType& other) const { return date == other.date; }
    std::strong_ordering operator<=>(const QelDateDataType& other) const { return date <=> other.date; }

    std::int32_t date;
    bool leap;  ///< The year of `date` is a leap year. Comparisons ignore it.
};

/// A packed date and time of day. It is null when both are 0; a time may also stand without a date.
struct QelDateTimeDataType : QelDateDataType {
    explicit QelDateTimeDataType(std::int32_t date = 0, std::int32_t time = 0, bool leap = false)
        : QelDateDataType(date, leap), time(time) {}
    QelDateTimeDataType(const QelDateDataType& date, std::int32_t time) : QelDateDataType(date), time(time) {}

    static QelDateTimeDataType Failure() { return QelDateTimeDataType(kFailureMarker, kFailureMarker); }
    bool IsFailure() const { return date == kFailureMarker || time == kFailureMarker; }

    bool operator==(const QelDateTimeDataType& other) const {
        return date == other.date && time == other.time;
    }
    std::strong_ordering operator<=>(const QelDateTimeDataType& other) const {
        return std::pair(date, time) <=> std::pair(other.date, other.time);
    }

    std::int32_t time;
};

}  // namespace qelDate
