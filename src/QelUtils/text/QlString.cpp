#include "QelUtils/text/QlString.h"

#include "QelUtils/errors/Raise.h"
#include "QelUtils/text/Decimals.h"
#include "QelUtils/text/Format.h"
#include "QelUtils/text/LetterCase.h"
#include "QelUtils/text/Ranges.h"

namespace {

constexpr const char* kUnit = "qlString";

}  // namespace

qlString::qlString(const std::locale* own, double value, short precision) {
    SetLocale(own);
    SetNumber(value, precision);
}

void qlString::SetLocale(const std::locale* own) {
    locale = own ? std::optional(*own) : std::nullopt;
}

std::locale qlString::Imbue(const std::locale& own) {
    std::locale previous = GetLocale();
    locale = own;
    return previous;
}

qlString& qlString::operator=(const qlString& other) {
    if (this != &other) {
        assign(other.c_str());
        locale = other.locale;
    }
    return *this;
}

qlString& qlString::operator=(const std::string& text) {
    assign(text);
    return *this;
}

qlString& qlString::operator=(const char* text) {
    assign(text);
    return *this;
}

qlString& qlString::operator=(char c) {
    assign(1, c);
    return *this;
}

qlString& qlString::operator+=(const std::string& text) {
    append(text);
    return *this;
}

qlString& qlString::operator+=(const char* text) {
    append(text);
    return *this;
}

qlString& qlString::operator+=(char c) {
    push_back(c);
    return *this;
}

qlString& qlString::operator+=(double value) {
    return *this += qelutils::DoubleToStr(value, qelutils::kAllDecimals);
}

qlString& qlString::SetNumber(double value, short precision) {
    return *this = qelutils::ToString(value, precision, OwnLocale(), /*monetary=*/false);
}

qlString& qlString::Format(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    VFormat(format, args);
    va_end(args);
    return *this;
}

qlString& qlString::FormatAppend(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    VFormatAppend(format, args);
    va_end(args);
    return *this;
}

qlString& qlString::VFormat(const char* format, std::va_list args) {
    return *this = qelutils::FormatList(format, args).c_str();
}

qlString& qlString::VFormatAppend(const char* format, std::va_list args) {
    return *this += qelutils::FormatList(format, args).c_str();
}

bool qlString::operator==(const qlString& other) const {
    return GetLocale() == other.GetLocale() && *this == other.Text();
}

std::weak_ordering qlString::operator<=>(const qlString& other) const {
    const std::locale mine = GetLocale();
    const std::locale theirs = other.GetLocale();
    if (mine != theirs) {
        throw QelExceptBaseArg(qelutils::kErrForbidden, qelutils::Here(kUnit),
                               StrVector("value1.locale: ")
                                   << mine.name() << "  value2.locale: " << theirs.name());
    }
    return *this <=> other.Text();
}

std::weak_ordering qlString::operator<=>(const std::string& text) const {
    const std::locale collating = GetLocale();
    return qelutils::Compare(*this, text, &collating, /*ignoreCase=*/false) <=> 0;
}

void qlString::CheckRange(std::size_t pos, std::size_t& size) const {
    qelutils::CheckRange(*this, pos, &size);
}

void qlString::CheckRangeReverse(std::size_t& pos, std::size_t& size) const {
    qelutils::CheckRangeReverse(*this, &pos, &size);
}

void qlString::CheckIterators(const char* first, const char* last) const {
    qelutils::CheckIterators(*this, first, last, /*qualifier=*/"");
}

void qlString::RaiseNotImplemented() {
    throw QelExceptBase(qelutils::kErrNotImplemented, qelutils::Here(kUnit));
}
