#include "web/qeldalvane/records/Fields.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "QelUtils/text/CodePages.h"
#include "QelUtils/text/Integers.h"
#include "QelUtils/text/TypeName.h"
#include "web/qeldalvane/Position.h"

using namespace qelutils;

namespace {

/// False for NaN too, where ">" would trap in an application that unmasks floating-point exceptions.
bool CountsAsPresent(double value) {
    return std::isgreater(value, DBL_MIN);
}

}  // namespace

void RaiseRecordError(ErrorCode code, const std::type_info& recordType) {
    throw QelExceptBaseArg(code, Position(), StrVector("struct " + TypeName(recordType)));
}

std::string Utf8Text(const char* text) {
    return AnsiToUtf8(RawText(text), /*throwOnError=*/false);
}

std::string RawText(const char* text) {
    return text ? text : "";
}

std::string IdText(std::uint32_t id) {
    std::string text;
    return LongToStr(text, static_cast<std::int32_t>(id));
}

std::string* CStr2SoapStr(struct soap* soap, const char* text, TextMode mode) {
    if (!text || *text == '\0') {
        return nullptr;
    }
    auto* member = Allocated(soap_instantiate_std__string(soap));
    *member = mode == TextMode::kConvert ? Utf8Text(text) : RawText(text);
    return member;
}

LONG64* Id2Soap(struct soap* soap, std::int32_t id) {
    return id > 0 ? NewCell<LONG64>(soap, id) : nullptr;
}

double* Double2Soap(struct soap* soap, double value) {
    return CountsAsPresent(value) ? NewCell(soap, value) : nullptr;
}

bool* Bool2Soap(struct soap* soap, bool value) {
    return NewCell(soap, value);
}

char* SoapStr2CStr(CallerBlocks& blocks, const std::string& text, TextMode mode) {
    if (mode == TextMode::kRaw) {
        char* copy = blocks.Allocate<char>(text.size() + 1);
        std::memcpy(copy, text.c_str(), text.size() + 1);
        return copy;
    }
    char* converted = nullptr;
    Utf8ToAnsi(text.c_str(), &converted, /*throwOnError=*/false);
    return blocks.Adopt(MallocPtr<char>(converted));
}

char* SoapStr2CStr(CallerBlocks& blocks, const std::string* text, TextMode mode) {
    return text ? SoapStr2CStr(blocks, *text, mode) : nullptr;
}

std::int64_t LeadingNumber(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

double Soap2Double(const double* cell) {
    return cell && CountsAsPresent(*cell) ? *cell : 0.0;
}
