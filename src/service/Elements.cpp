#include "service/Elements.h"

#include <utility>

#include "service/Engine.h"

namespace service {
namespace {

using Attribute = struct soap_attribute;

// What soap_get gives for "<" and for "</". The runtime keeps its names for them to itself.
constexpr soap_wchar kStartTag = -2;
constexpr soap_wchar kEndTag = -3;

constexpr int kRememberedAttributes = 64;

/// The runtime keeps every attribute name that it has met in one list, and searches that from the head for
/// each attribute that it parses. Moving the current element's to the front makes the next of its kind quick
/// to parse; forgetting the tail keeps the time linear however many names an answer invents.
void SortAttributes(soap* context) {
    Attribute* rest = nullptr;
    Attribute** restEnd = &rest;
    Attribute** frontEnd = &context->attributes;
    int remembered = 0;
    for (Attribute* next = context->attributes; next;) {
        Attribute* attribute = std::exchange(next, next->next);
        if (attribute->visible) {
            *std::exchange(frontEnd, &attribute->next) = attribute;
        } else if (++remembered <= kRememberedAttributes) {
            *std::exchange(restEnd, &attribute->next) = attribute;
        } else {
            SOAP_FREE(context, attribute->value);
            SOAP_FREE(context, attribute);
        }
    }
    *restEnd = nullptr;
    *frontEnd = rest;
}

void SkipText(soap* context) {
    soap_wchar next = 0;
    do {
        next = soap_get(context);
    } while (next != kStartTag && next != kEndTag && next != EOF);
    soap_unget(context, next);
}

}  // namespace

std::string_view LocalName(std::string_view name) {
    return name.substr(name.find(':') + 1);
}

bool HasTag(soap* context, const char* tag) {
    if (!tag || !*tag) {
        return true;
    }
    if (LocalName(context->tag) != LocalName(tag)) {
        return false;
    }
    return !std::strchr(tag, ':') || soap_match_tag(context, context->tag, tag) == SOAP_OK;
}

bool AtEndTag(const soap* context) {
    return context->ahead == kEndTag;
}

int PeekElement(soap* context) {
    // The runtime reports the end of the input as whatever error is pending.
    context->error = SOAP_OK;
    if (context->peeked && *context->tag) {
        return SOAP_OK;
    }
    while (soap_peek_element(context) == SOAP_NO_TAG && !AtEndTag(context)) {
        context->error = SOAP_OK;
        context->peeked = 0;
        SkipText(context);
    }
    if (context->error) {
        return context->error;
    }
    if (!*context->tag) {
        return context->error = SOAP_SYNTAX_ERROR;
    }
    SortAttributes(context);
    return SOAP_OK;
}

int MatchElement(soap* context, const char* tag) {
    if (PeekElement(context) == SOAP_OK && (context->other || !HasTag(context, tag))) {
        context->error = SOAP_TAG_MISMATCH;
    }
    return context->error;
}

int BeginElement(soap* context, Nil nil, const char* xmlType) {
    if (soap_element_begin_in(context, nullptr, /*nillable=*/1, xmlType) == SOAP_OK && context->null &&
        nil == Nil::kRefused && IsStrict(context)) {
        context->error = SOAP_NULL;
    }
    return context->error;
}

int EndElement(soap* context, const char* tag) {
    const soap_mode strict = context->mode & SOAP_XML_STRICT;
    context->mode &= ~strict;
    soap_element_end_in(context, nullptr);
    context->mode |= strict;
    if (!context->error && strict && tag && *tag && LocalName(context->tag) != LocalName(tag)) {
        context->error = SOAP_SYNTAX_ERROR;
    }
    return context->error;
}

}  // namespace service
