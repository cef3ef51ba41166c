#pragma once

#include <compare>
#include <cstdint>

/// An unsigned 64-bit counter that never wraps round.
///
/// An operation whose result would not fit raises kErrValueNotAllowed and leaves the counter as it was.
class qlLongLong {
public:
    qlLongLong() = default;
    qlLongLong(std::uint32_t low, std::uint32_t high) : value(std::uint64_t{high} << kWordBits | low) {}
    qlLongLong(std::uint32_t value) : value(value) {}
    qlLongLong(std::int32_t value) { *this = value; }

    qlLongLong& operator=(std::uint32_t other) { return *this = qlLongLong(other); }
    qlLongLong& operator=(std::int32_t other);

    std::uint64_t Value() const { return value; }
    std::uint32_t Low() const { return static_cast<std::uint32_t>(value); }
    std::uint32_t High() const { return static_cast<std::uint32_t>(value >> kWordBits); }

    std::uint32_t ToU32() const;
    std::int32_t ToI32() const;

    qlLongLong& operator+=(const qlLongLong& other);
    qlLongLong& operator-=(const qlLongLong& other);
    qlLongLong& operator+=(std::uint32_t other);
    qlLongLong& operator-=(std::uint32_t other);
    qlLongLong& operator+=(std::int32_t other);
    qlLongLong& operator-=(std::int32_t other);

    friend qlLongLong operator+(qlLongLong left, const qlLongLong& right) { return left += right; }
    friend qlLongLong operator-(qlLongLong left, const qlLongLong& right) { return left -= right; }
    friend qlLongLong operator+(qlLongLong left, std::uint32_t right) { return left += right; }
    friend qlLongLong operator-(qlLongLong left, std::uint32_t right) { return left -= right; }
    friend qlLongLong operator+(qlLongLong left, std::int32_t right) { return left += right; }
    friend qlLongLong operator-(qlLongLong left, std::int32_t right) { return left -= right; }

    std::strong_ordering operator<=>(const qlLongLong& other) const { return value <=> other.value; }
    bool operator==(const qlLongLong& other) const = default;
    std::strong_ordering operator<=>(std::uint32_t other) const { return value <=> other; }
    bool operator==(std::uint32_t other) const { return value == other; }

private:
    static constexpr int kWordBits = 32;

    std::uint64_t value = 0;
};
