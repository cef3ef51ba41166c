#pragma once

#include <array>
#include <cstdint>
#include <string>

/// A version a.b.c.d. Wherever an operation takes a count of parts, more than 4 counts as 4.
class QelVersionNumber {
public:
    /// 0.0.0.0.
    QelVersionNumber() = default;
    QelVersionNumber(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d)
        : parts{a, b, c, d} {}
    /// Reads the first four non-empty pieces between dots as `atoi` does, and keeps 16 bits of each. Missing
    /// parts are 0; no text is refused.
    explicit QelVersionNumber(const std::string& text);
    explicit QelVersionNumber(const char* text) : QelVersionNumber(std::string(text ? text : "")) {}

    QelVersionNumber& operator=(const std::string& text) { return *this = QelVersionNumber(text); }
    QelVersionNumber& operator=(const char* text) { return *this = QelVersionNumber(text); }

    std::uint16_t Part1() const { return parts[0]; }
    std::uint16_t Part2() const { return parts[1]; }
    std::uint16_t Part3() const { return parts[2]; }
    std::uint16_t Part4() const { return parts[3]; }
    void SetPart1(std::uint16_t value) { parts[0] = value; }
    void SetPart2(std::uint16_t value) { parts[1] = value; }
    void SetPart3(std::uint16_t value) { parts[2] = value; }
    void SetPart4(std::uint16_t value) { parts[3] = value; }

    /// The first `count` parts, at least one, joined by dots.
    std::string ToString(std::uint16_t count = kPartCount) const;

    /// Whether all parts from the zero-based position `first` on are 0. A position above 4 counts as 0.
    bool IsZeroFrom(std::uint16_t first) const;

    /// These compare the first `count` parts; the operators compare all four.
    static bool Equal(const QelVersionNumber& a, const QelVersionNumber& b, std::uint16_t count);
    static bool Less(const QelVersionNumber& a, const QelVersionNumber& b, std::uint16_t count);
    static bool Greater(const QelVersionNumber& a, const QelVersionNumber& b, std::uint16_t count);
    bool operator==(const QelVersionNumber&) const = default;
    bool operator<(const QelVersionNumber& other) const { return Less(*this, other, kPartCount); }
    bool operator>(const QelVersionNumber& other) const { return Greater(*this, other, kPartCount); }

    /// Whether a text is digits and dots only, in `count` pieces. A piece may be empty, and one dot may
    /// follow the last.
    static bool IsValidText(const std::string& text, std::uint16_t count);

private:
    static constexpr std::uint16_t kPartCount = 4;

    /// This version with all but its first `count` parts 0.
    QelVersionNumber Leading(std::uint16_t count) const;

    std::array<std::uint16_t, kPartCount> parts{};
};
