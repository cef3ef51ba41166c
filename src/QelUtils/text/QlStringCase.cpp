/*
 * Converts letters to upper or lower case, in place or in a returned copy. Overloads that take a
 * position and a size turn them into pointers into the string's own buffer and call the pointer
 * overloads, which check the pointers and choose between the plain conversion and the one through
 * a locale.
 */
#include "QelUtils/text/LetterCase.h"
#include "QelUtils/text/QlString.h"

qlString& qlString::ToUpper(std::size_t pos, std::size_t size, bool useLocale) {
    // An empty range returns before the check, so with size 0 even a position beyond the end goes
    // unreported.
    if (size == 0) {
        return *this;
    }
    CheckRange(pos, size);
    return ToUpper(data() + pos, data() + pos + size, useLocale);
}

qlString& qlString::ToLower(std::size_t pos, std::size_t size, bool useLocale) {
    if (size == 0) {
        return *this;
    }
    CheckRange(pos, size);
    return ToLower(data() + pos, data() + pos + size, useLocale);
}

qlString qlString::Upper(std::size_t pos, std::size_t size, bool useLocale) const {
    return qlString(*this).ToUpper(pos, size, useLocale);
}

qlString qlString::Lower(std::size_t pos, std::size_t size, bool useLocale) const {
    return qlString(*this).ToLower(pos, size, useLocale);
}

qlString& qlString::ToUpper(char* first, char* last, bool useLocale) {
    CheckIterators(first, last);
    useLocale ? ToUpperRange(first, last, GetLocale()) : ToUpperRange(first, last);
    return *this;
}

qlString& qlString::ToLower(char* first, char* last, bool useLocale) {
    CheckIterators(first, last);
    useLocale ? ToLowerRange(first, last, GetLocale()) : ToLowerRange(first, last);
    return *this;
}

std::string& qlString::ToUpperC(std::string& text, std::size_t pos, std::size_t size) {
    // Cuts `size` to what follows `pos`, so the end pointer below stays within the text: for
    // "abcd" with pos 1 and size npos, it becomes 3.
    qelutils::CheckRange(text, pos, &size);
    ToUpperRange(text.data() + pos, text.data() + pos + size);
    return text;
}

std::string qlString::LowerCopyC(const std::string& text, std::size_t pos, std::size_t size) {
    return qelutils::ToLower(text, pos, size);
}

std::string qlString::UpperCopy(std::string text, std::size_t pos, std::size_t size, const std::locale& by) {
    qelutils::CheckRange(text, pos, &size);
    ToUpperRange(text.data() + pos, text.data() + pos + size, by);
    return text;
}

std::string qlString::LowerCopy(std::string text, std::size_t pos, std::size_t size, const std::locale& by) {
    qelutils::CheckRange(text, pos, &size);
    ToLowerRange(text.data() + pos, text.data() + pos + size, by);
    return text;
}

void qlString::ToUpperRange(char* first, char* last) {
    qelutils::ToUpperRange(first, last);
}

void qlString::ToLowerRange(char* first, char* last) {
    qelutils::ToLowerRange(first, last);
}

void qlString::ToUpperRange(char* first, char* last, const std::locale& by) {
    qelutils::CheckOrder(first, last);
    // The facet maps each char to one char in place, so the length stays the same. Searches that
    // ignore case rely on this when they use positions from an upper-case copy on the original.
    std::use_facet<std::ctype<char>>(by).toupper(first, last);
}

void qlString::ToLowerRange(char* first, char* last, const std::locale& by) {
    qelutils::CheckOrder(first, last);
    std::use_facet<std::ctype<char>>(by).tolower(first, last);
}
