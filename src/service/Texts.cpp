// Texts: the std::string types of the messages, and the character strings of the envelope.

#include <string>

#include "service/Describe.h"
#include "service/Elements.h"
#include "service/Engine.h"
#include "service/References.h"
#include "service/Types.h"

namespace service {
namespace {

/// The content of the element just begun, with its character references decoded.
char* ReadContent(soap* context) {
    constexpr long kNoLimit = -1;
    return soap_string_in(context, /*flag=*/1, kNoLimit, kNoLimit, nullptr);
}

// Gives a pointer into the string itself, so it holds only until the string is changed or
// destroyed.
const char* FormatString(soap*, const Type&, const void* value) {
    return static_cast<const std::string*>(value)->c_str();
}

// `assign` throws when memory runs out; it goes through Allocating because callers expect an error
// number, not an exception.
int ParseString(soap* context, const Type&, const char* text, void* value) {
    return Allocating(context, [&] { static_cast<std::string*>(value)->assign(text); });
}

void ResetString(soap*, const Type&, void* value) {
    static_cast<std::string*>(value)->clear();
}

int WriteString(soap* context, const Type& type, const char* tag, int id, const void* value,
                const char* xmlType) {
    const auto& text = *static_cast<const std::string*>(value);
    // In this mode an empty string travels as a nil element, which ReadString turns back into an
    // empty string.
    if (text.empty() && (context->mode & SOAP_C_NILSTRING)) {
        return soap_element_null(context, tag, id, xmlType);
    }
    // Both calls give nonzero on failure and `||` stops at the first, so no text follows a start
    // tag that failed.
    if (soap_element_begin_out(context, tag, soap_embedded_id(context, id, value, type.id), xmlType) ||
        soap_string_out(context, text.c_str(), /*flag=*/0)) {
        return context->error;
    }
    return soap_element_end_out(context, tag);
}

int ReadString(soap* context, const Type& type, const char* tag, void* value, const char*) {
    if (BeginElement(context, Nil::kAllowed) || EnterId(context, type, value)) {
        return context->error;
    }
    // A nil element must not leave the target's earlier text standing.
    if (context->null) {
        ResetString(context, type, value);
    }
    // Without content there is nothing to parse here, so AwaitCopy finishes the element.
    if (!HasContent(context)) {
        return AwaitCopy(context, type, tag, value);
    }
    // The end tag is read only after a successful parse; a failed one returns its own error at
    // once.
    return Parse(context, type, ReadContent(context), value) ? context->error : EndElement(context, tag);
}

// Drops only the pointer and frees nothing: characters that ReadChars stored belong to the
// context.
void ResetChars(soap*, const Type&, void* value) {
    *static_cast<char**>(value) = nullptr;
}

// Registers the address of the characters, not of the field, so two fields that share one string
// count as one object.
void MarkChars(soap* context, const Type& type, const void* value) {
    soap_reference(context, *static_cast<char* const*>(value), type.id);
}

int WriteChars(soap* context, const Type& type, const char* tag, int id, const void* value,
               const char* xmlType) {
    return soap_outstring(context, tag, id, static_cast<char* const*>(value), xmlType, type.id);
}

int ReadChars(soap* context, const Type& type, const char* tag, void* value, const char*) {
    char*& chars = *static_cast<char**>(value);
    if (BeginElement(context, Nil::kAllowed)) {
        return context->error;
    }
    // Cleared before the branches, so that neither a nil element nor a reference starts from an
    // earlier pointer.
    chars = nullptr;
    if (context->null || IsReference(context)) {
        return AwaitPointer(context, type, tag, value);
    }
    // An element closed in its own start tag has no body to read, yet it gives an empty string;
    // null is kept for nil.
    chars = context->body ? ReadContent(context) : soap_strdup(context, "");
    if (chars && type.id == SOAP_TYPE__QName) {
        // Gives the name our own prefix for its namespace.
        soap_s2QName(context, chars, &chars, -1, -1, nullptr);
    }
    // Null means that reading, copying or the name's conversion failed. The id is entered for the
    // characters, the same address that MarkChars registers.
    return !chars || EnterId(context, type, chars) ? context->error : SkipContent(context, tag);
}

constexpr TextForm kStringForm = {FormatString, ParseString};
constexpr Codec kStringCodec = {ResetString, nullptr, WriteString, ReadString};
constexpr Codec kCharsCodec = {ResetChars, MarkChars, WriteChars, ReadChars};

consteval Type StringType(int id, const char* xmlType, const char* defaultTag) {
    return {.id = id,
            .kind = Kind::kValue,
            .size = sizeof(std::string),
            .codec = kStringCodec,
            .xmlType = xmlType,
            .defaultTag = defaultTag,
            .text = &kStringForm,
            .lifecycle = &kLifecycleOf<std::string>};
}

}  // namespace

// These three differ only in id and names. A date or an integer stays the text it was: ParseString
// stores "007" with its zeros and checks no format.
constexpr Type type_std__string = StringType(SOAP_TYPE_std__string, "xsd:string", "string");
constexpr Type type_xsd__date = StringType(SOAP_TYPE_xsd__date, "xsd:date", "xsd:date");
constexpr Type type_xsd__integer = StringType(SOAP_TYPE_xsd__integer, "xsd:integer", "xsd:integer");

// Without a text form this type cannot be an attribute, and without a lifecycle it counts as plain
// data.
constexpr Type type_string = {SOAP_TYPE_string, Kind::kValue, sizeof(char*),
                              kCharsCodec,      "xsd:string", "string"};
constexpr Type type__QName = {SOAP_TYPE__QName, Kind::kValue, sizeof(char*),
                              kCharsCodec,      "xsd:QName",  "QName"};

}  // namespace service
