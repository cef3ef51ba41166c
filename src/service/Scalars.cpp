// Numbers, booleans, date-times and enumerations.

#include <algorithm>
#include <charconv>
#include <optional>

#include "service/DateTime.h"
#include "service/Describe.h"
#include "service/Elements.h"
#include "service/Engine.h"
#include "service/References.h"
#include "service/Types.h"

namespace service {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

enum class Rest { kRefused, kIgnored };

template <typename T>
std::optional<T> ToNumber(std::string_view text, Rest rest = Rest::kRefused) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(end - text.data());
    if (error != std::errc() || (rest == Rest::kRefused && text.find_first_not_of(kBlanks) != text.npos)) {
        return std::nullopt;
    }
    return number;
}

/// Stores what `text` was converted to. Outside strict mode an empty text stands for zero.
template <typename T>
int Accept(const soap* context, const char* text, std::optional<T> converted, void* value) {
    if (!converted && (*text || IsStrict(context))) {
        return SOAP_TYPE;
    }
    Store(value, converted.value_or(T{}));
    return SOAP_OK;
}

template <typename T, Rest rest = Rest::kRefused>
int ParseNumber(soap* context, const Type&, const char* text, void* value) {
    return Accept(context, text, ToNumber<T>(text, rest), value);
}

int ParseTime(soap* context, const Type&, const char* text, void* value) {
    return Accept(context, text, ParseDateTime(text), value);
}

/// The code of a wire name, or the number that stands in its place.
std::optional<int> ToCode(const Type& type, const char* text, bool mustHaveName) {
    for (std::size_t code = 0; code < type.names.size(); ++code) {
        if (std::strcmp(text, type.names[code]) == 0) {
            return static_cast<int>(code);
        }
    }
    const auto code = ToNumber<int>(text);
    return code && mustHaveName && static_cast<std::size_t>(*code) >= type.names.size() ? std::nullopt : code;
}

int ParseEnumeration(soap* context, const Type& type, const char* text, void* value) {
    return Accept(context, text, ToCode(type, text, IsStrict(context)), value);
}

int ParseBoolean(soap* context, const Type& type, const char* text, void* value) {
    const auto code = ToCode(type, text, /*mustHaveName=*/true);
    return Accept(context, text, code ? std::optional(*code != 0) : std::nullopt, value);
}

template <typename T, const char* (*convert)(soap*, T)>
const char* FormatWith(soap* context, const Type&, const void* value) {
    return convert(context, Load<T>(value));
}

const char* FormatEnumeration(soap* context, const Type& type, const void* value) {
    const int code = Load<int>(value);
    return static_cast<std::size_t>(code) < type.names.size() ? type.names[code] : soap_int2s(context, code);
}

const char* FormatBoolean(soap*, const Type& type, const void* value) {
    return type.names[Load<unsigned char>(value) != 0];
}

void ResetScalar(soap*, const Type& type, void* value) {
    std::memset(value, 0, type.size);
}

int WriteScalar(soap* context, const Type& type, const char* tag, int id, const void* value,
                const char* xmlType) {
    if (soap_element_begin_out(context, tag, soap_embedded_id(context, id, value, type.id), xmlType) ||
        soap_send(context, Format(context, type, value))) {
        return context->error;
    }
    return soap_element_end_out(context, tag);
}

int ReadScalar(soap* context, const Type& type, const char* tag, void* value, const char* xmlType) {
    const bool compatible = std::ranges::any_of(
        type.text->compatibleTypes, [context](const char* name) { return LocalName(context->type) == name; });
    if (BeginElement(context, Nil::kRefused, compatible ? nullptr : xmlType) ||
        EnterId(context, type, value)) {
        return context->error;
    }
    if (!HasContent(context)) {
        return AwaitCopy(context, type, tag, value);
    }
    return Parse(context, type, soap_value(context), value) ? context->error : EndElement(context, tag);
}

// Each numeric type accepts the ones that follow it here.
constexpr const char* kNumericTypes[] = {"double",
                                         "float",
                                         "decimal",
                                         "unsignedLong",
                                         "unsignedInt",
                                         "unsignedShort",
                                         "unsignedByte",
                                         "integer",
                                         "positiveInteger",
                                         "negativeInteger",
                                         "nonPositiveInteger",
                                         "nonNegativeInteger",
                                         "long",
                                         "int",
                                         "short",
                                         "byte"};
constexpr const char* kBooleanTypes[] = {"boolean"};
constexpr const char* kTimeTypes[] = {"dateTime"};
constexpr const char* kBooleanNames[] = {"false", "true"};

consteval std::span<const char* const> NumericTypesFrom(std::string_view widest) {
    return {std::ranges::find(kNumericTypes, widest), std::end(kNumericTypes)};
}

constexpr TextForm kByteForm = {FormatWith<char, soap_byte2s>, ParseNumber<signed char>,
                                NumericTypesFrom("byte")};
constexpr TextForm kIntForm = {FormatWith<int, soap_int2s>, ParseNumber<int>, NumericTypesFrom("int")};
constexpr TextForm kLongForm = {FormatWith<LONG64, soap_LONG642s>, ParseNumber<LONG64, Rest::kIgnored>,
                                NumericTypesFrom("integer")};
constexpr TextForm kDoubleForm = {FormatWith<double, soap_double2s>, ParseNumber<double>,
                                  NumericTypesFrom("double")};
constexpr TextForm kTimeForm = {FormatWith<time_t, FormatDateTime>, ParseTime, kTimeTypes};
constexpr TextForm kBooleanForm = {FormatBoolean, ParseBoolean, kBooleanTypes};

template <typename T>
consteval Type ScalarType(int id, const char* xmlType, const char* defaultTag, const TextForm& text,
                          std::span<const char* const> names = {}) {
    return {.id = id,
            .kind = Kind::kValue,
            .size = sizeof(T),
            .codec = kScalarCodec,
            .xmlType = xmlType,
            .defaultTag = defaultTag,
            .text = &text,
            .names = names};
}

}  // namespace

constexpr Codec kScalarCodec = {ResetScalar, nullptr, WriteScalar, ReadScalar};
constexpr TextForm kEnumerationForm = {FormatEnumeration, ParseEnumeration};

constexpr Type type_byte = ScalarType<char>(SOAP_TYPE_byte, "xsd:byte", "byte", kByteForm);
constexpr Type type_int = ScalarType<int>(SOAP_TYPE_int, "xsd:int", "int", kIntForm);
constexpr Type type_LONG64 = ScalarType<LONG64>(SOAP_TYPE_LONG64, "xsd:long", "long", kLongForm);
constexpr Type type_double = ScalarType<double>(SOAP_TYPE_double, "xsd:double", "double", kDoubleForm);
constexpr Type type_time = ScalarType<time_t>(SOAP_TYPE_time, "xsd:dateTime", "dateTime", kTimeForm);
constexpr Type type_bool =
    ScalarType<bool>(SOAP_TYPE_bool, "xsd:boolean", "boolean", kBooleanForm, kBooleanNames);

}  // namespace service
