#include "QelUtils/text/LetterCase.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace qelutils {
namespace {

using RangeChange = void (*)(char* first, char* last);

void ChangeEach(char* first, char* last, int (*change)(int)) {
    CheckOrder(first, last);
    std::transform(first, last, first, [=](unsigned char c) { return static_cast<char>(change(c)); });
}

char* ChangeInPlace(char* text, std::size_t pos, std::size_t count, RangeChange change) {
    if (text) {
        CheckRange(text, pos, &count);
        change(text + pos, text + pos + count);
    }
    return text;
}

std::string ChangedCopy(std::string_view text, std::size_t pos, std::size_t count, RangeChange change) {
    CheckRange(text, pos, &count);
    std::string copy(text);
    change(copy.data() + pos, copy.data() + pos + count);
    return copy;
}

template <class Order>
std::int32_t CompareBy(const std::string& a, const std::string& b, bool ignoreCase, Order order) {
    if (a.empty() || b.empty()) {
        return !a.empty() - !b.empty();
    }
    return ignoreCase ? order(ToUpper(a), ToUpper(b)) : order(a, b);
}

}  // namespace

void ToUpperRange(char* first, char* last) {
    ChangeEach(first, last, std::toupper);
}

void ToLowerRange(char* first, char* last) {
    ChangeEach(first, last, std::tolower);
}

char* ToUpper(char* text, std::size_t pos, std::size_t count) {
    return ChangeInPlace(text, pos, count, ToUpperRange);
}

char* ToLower(char* text, std::size_t pos, std::size_t count) {
    return ChangeInPlace(text, pos, count, ToLowerRange);
}

std::string ToUpper(std::string_view text, std::size_t pos, std::size_t count) {
    return ChangedCopy(text, pos, count, ToUpperRange);
}

std::string ToLower(std::string_view text, std::size_t pos, std::size_t count) {
    return ChangedCopy(text, pos, count, ToLowerRange);
}

std::string ToUpper(std::string_view text, const std::locale&, std::size_t pos, std::size_t count) {
    return ToUpper(text, pos, count);
}

std::string ToLower(std::string_view text, const std::locale&, std::size_t pos, std::size_t count) {
    return ToLower(text, pos, count);
}

std::int32_t Compare(const std::string& a, const std::string& b, bool ignoreCase) {
    return CompareBy(a, b, ignoreCase, [](const std::string& left, const std::string& right) {
        return std::strcmp(left.c_str(), right.c_str());
    });
}

std::int32_t Compare(const std::string& a, const std::string& b, const std::locale* locale, bool ignoreCase) {
    const auto& collation = std::use_facet<std::collate<char>>(*locale);
    return CompareBy(a, b, ignoreCase, [&](std::string_view left, std::string_view right) {
        return collation.compare(left.data(), left.data() + left.size(), right.data(),
                                 right.data() + right.size());
    });
}

}  // namespace qelutils
