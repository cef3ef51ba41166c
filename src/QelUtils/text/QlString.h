#pragma once

#include <compare>
#include <concepts>
#include <cstdarg>
#include <cstdint>
#include <locale>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "QelUtils/text/Integers.h"

/// A string that may carry a locale of its own. Without one it uses the global standard locale of the moment.
///
/// A copy of a qlString takes its locale, and its text up to the first NUL; any other assignment keeps the
/// locale. The operations that return a reference change the string and return it; those that return a value
/// work on a copy. Ranges are checked as by CheckRange and CheckRangeReverse.
class qlString : public std::string {
public:
    qlString() = default;
    qlString(const qlString& other) : std::string(other.c_str()), locale(other.locale) {}
    qlString(const std::string& text) : std::string(text) {}
    explicit qlString(char c) : std::string(1, c) {}
    qlString(const std::locale* own, const std::string& text) : std::string(text) { SetLocale(own); }
    qlString(const std::locale* own, char c) : qlString(own, std::string(1, c)) {}
    /// The texts of SetNumber.
    qlString(const std::locale* own, std::integral auto value, std::uint16_t radix) {
        SetLocale(own);
        SetNumber(value, radix);
    }
    qlString(const std::locale* own, double value, short precision);
    virtual ~qlString() = default;

    /// Makes a copy of `*own` the string's locale; null leaves it without one.
    void SetLocale(const std::locale* own);
    std::locale GetLocale() const { return locale.value_or(std::locale()); }
    /// Sets the locale and returns the one in effect before.
    std::locale Imbue(const std::locale& own);

    qlString& operator=(const qlString& other);
    qlString& operator=(const std::string& text);
    qlString& operator=(const char* text);
    qlString& operator=(char c);
    /// One character of the code 1 or 0.
    qlString& operator=(bool flag) { return *this = static_cast<char>(flag); }

    qlString& operator+=(const std::string& text);
    qlString& operator+=(const char* text);
    qlString& operator+=(char c);
    /// Append a number's decimal text.
    qlString& operator+=(std::integral auto value) { return *this += std::to_string(value); }
    qlString& operator+=(double value);

    /// Makes the text that of qelutils::IntToStr; an unsigned value never gets a minus sign.
    template <std::integral T>
    qlString& SetNumber(T value, std::uint16_t radix) {
        static_assert(sizeof(T) <= sizeof(std::int32_t));
        if constexpr (std::is_signed_v<T>) {
            qelutils::LongToStr(*this, value, static_cast<std::int16_t>(radix));
        } else {
            qelutils::ULongToStr(*this, value, static_cast<std::int16_t>(radix));
        }
        return *this;
    }
    /// Makes the text that of qelutils::ToString with `precision` decimals, under the string's locale.
    qlString& SetNumber(double value, short precision);

    /// Set or append a text formatted as by qelutils::Format, up to its first NUL.
    [[gnu::format(ms_printf, 2, 3)]] qlString& Format(const char* format, ...);
    [[gnu::format(ms_printf, 2, 3)]] qlString& FormatAppend(const char* format, ...);
    qlString& VFormat(const char* format, std::va_list args);
    qlString& VFormatAppend(const char* format, std::va_list args);

    /// Change the letter case, by the string's locale or else by the C run time. With a `size` of 0 the
    /// position is not looked at.
    qlString& ToUpper(std::size_t pos, std::size_t size, bool useLocale);
    qlString& ToLower(std::size_t pos, std::size_t size, bool useLocale);
    qlString Upper(std::size_t pos, std::size_t size, bool useLocale) const;
    qlString Lower(std::size_t pos, std::size_t size, bool useLocale) const;
    qlString& ToUpper(bool useLocale) { return ToUpper(0, npos, useLocale); }
    qlString Upper(bool useLocale) const { return Upper(0, npos, useLocale); }
    /// The same between two places in this string, checked as by CheckIterators.
    qlString& ToUpper(char* first, char* last, bool useLocale);
    qlString& ToLower(char* first, char* last, bool useLocale);

    /// Change the letter case of other texts, by the given locale or else by the C run time. A position
    /// beyond the end, or places out of order, raise code 10.
    static std::string& ToUpperC(std::string& text, std::size_t pos, std::size_t size);
    static std::string LowerCopyC(const std::string& text, std::size_t pos, std::size_t size);
    static std::string UpperCopy(std::string text, std::size_t pos, std::size_t size, const std::locale& by);
    static std::string LowerCopy(std::string text, std::size_t pos, std::size_t size, const std::locale& by);
    static void ToUpperRange(char* first, char* last);
    static void ToLowerRange(char* first, char* last);
    static void ToUpperRange(char* first, char* last, const std::locale& by);
    static void ToLowerRange(char* first, char* last, const std::locale& by);
    static char ToUpperChar(char c, const std::locale& by) { return std::toupper(c, by); }
    static char ToLowerChar(char c, const std::locale& by) { return std::tolower(c, by); }

    /// Remove from one end the run of a character, of whole copies of a piece, or of any of several pieces.
    qlString& TrimLeft(char c);
    qlString& TrimRight(char c);
    qlString& TrimLeft(const std::string& piece);
    qlString& TrimRight(const std::string& piece);
    qlString& TrimLeft(const std::vector<std::string>& pieces);
    qlString& TrimRight(const std::vector<std::string>& pieces);
    /// The same at both ends, the left one first, and on copies; `what` is any of those three.
    qlString& Trim(const auto& what) { return TrimLeft(what).TrimRight(what); }
    qlString TrimLeftCopy(const auto& what) const { return qlString(*this).TrimLeft(what); }
    qlString TrimRightCopy(const auto& what) const { return qlString(*this).TrimRight(what); }
    qlString TrimCopy(const auto& what) const { return qlString(*this).Trim(what); }

    /// Remove the run of characters that occur in `set`.
    qlString& TrimLeftAnyOf(std::string_view set);
    qlString& TrimRightAnyOf(std::string_view set);
    qlString& TrimAnyOf(std::string_view set);
    qlString TrimLeftAnyOfCopy(std::string_view set) const { return qlString(*this).TrimLeftAnyOf(set); }
    qlString TrimRightAnyOfCopy(std::string_view set) const { return qlString(*this).TrimRightAnyOf(set); }
    qlString TrimAnyOfCopy(std::string_view set) const { return qlString(*this).TrimAnyOf(set); }

    /// How often a character, or a piece without overlapping, occurs; 0 for NUL and for the empty piece.
    std::int32_t Count(char c) const { return Count(*this, c); }
    std::int32_t Count(std::string_view piece) const { return Count(*this, piece); }
    static std::int32_t Count(std::string_view text, char c);
    static std::int32_t Count(std::string_view text, std::string_view piece);

    /// Like `find` and `rfind`. The string's locale decides the letter case.
    std::size_t Find(const std::string& what, std::size_t pos, bool caseInsensitive) const;
    std::size_t RFind(const std::string& what, std::size_t pos, bool caseInsensitive) const;
    /// Like qelutils::FindWord and qelutils::FindWordReverse, with letter case counting.
    std::size_t FindWord(std::string_view what, std::size_t pos, std::size_t count) const;
    std::size_t RFindWord(std::string_view what, std::size_t pos, std::size_t count) const;

    /// Replace or remove, from the left, every occurrence that lies wholly within the range. An empty text
    /// occurs nowhere.
    qlString& Replace(const std::string& from, const std::string& to, std::size_t pos, std::size_t size,
                      bool caseInsensitive);
    qlString Replaced(const std::string& from, const std::string& to, std::size_t pos, std::size_t size,
                      bool caseInsensitive) const;
    qlString ReplaceCopy(const std::string& from, const std::string& to, std::size_t pos, std::size_t size,
                         bool caseInsensitive) const;
    qlString& Remove(const std::string& what, std::size_t pos, std::size_t size);
    qlString RemoveCopy(const std::string& what, std::size_t pos, std::size_t size) const;

    /// The same from the right, within the `size` characters before `pos`.
    qlString& ReplaceReverse(const std::string& from, const std::string& to, std::size_t pos,
                             std::size_t size, bool caseInsensitive);
    qlString ReplacedReverse(const std::string& from, const std::string& to, std::size_t pos,
                             std::size_t size, bool caseInsensitive) const;
    qlString ReplaceReverseCopy(const std::string& from, const std::string& to, std::size_t pos,
                                std::size_t size, bool caseInsensitive) const;
    qlString& RemoveReverse(const std::string& what, std::size_t pos, std::size_t size);
    qlString RemoveReverseCopy(const std::string& what, std::size_t pos, std::size_t size) const;
    static std::string ReplacedReverse(const std::string& text, const std::string& from,
                                       const std::string& to, std::size_t pos, std::size_t size);

    /// Replacing single characters is not offered: these raise code 5 and change nothing.
    qlString& Replace(char, char, std::size_t, std::size_t, std::size_t, bool) { RaiseNotImplemented(); }
    qlString ReplaceCopy(char, char, std::size_t, std::size_t, std::size_t, bool) const {
        RaiseNotImplemented();
    }
    qlString& ReplaceReverse(char, char, std::size_t, std::size_t, std::size_t, bool) {
        RaiseNotImplemented();
    }
    qlString ReplaceReverseCopy(char, char, std::size_t, std::size_t, std::size_t, bool) const {
        RaiseNotImplemented();
    }

    /// Comparisons follow the collation of the string's locale. Two strings whose locales differ are unequal,
    /// and ordering them raises code 4.
    bool operator==(const qlString& other) const;
    bool operator==(const std::string& text) const { return std::is_eq(*this <=> text); }
    bool operator==(const char* text) const { return std::is_eq(*this <=> text); }
    std::weak_ordering operator<=>(const qlString& other) const;
    std::weak_ordering operator<=>(const std::string& text) const;
    std::weak_ordering operator<=>(const char* text) const { return *this <=> std::string(text); }

    /// The checks of Ranges.h, on this string.
    void CheckRange(std::size_t pos, std::size_t& size) const;
    void CheckRangeReverse(std::size_t& pos, std::size_t& size) const;
    void CheckIterators(const char* first, const char* last) const;

private:
    [[noreturn]] static void RaiseNotImplemented();

    const std::string& Text() const { return *this; }
    const std::locale* OwnLocale() const { return locale ? &*locale : nullptr; }
    /// `text` as a search sees it: in capitals when the letter case is not to count.
    std::string Searchable(const std::string& text, bool caseInsensitive) const;

    std::optional<std::locale> locale;
};
