#pragma once

#include <stdsoap2.h>

#include <string_view>

/// Stepping through the elements of an answer. These wrap the runtime's own steps, which in strict mode
/// refuse things that the service's peers may send: prefixed children, stray text, surplus list items.
/// Each sets the context's error and returns it.
namespace service {

/// `name` without its namespace prefix.
std::string_view LocalName(std::string_view name);

/// Whether the peeked element is called `tag`. A `tag` without a prefix stands for that name in any
/// namespace, and a null or empty one for every name.
bool HasTag(soap* context, const char* tag);

/// Whether the runtime's peek has stopped at an end tag, as opposed to a start tag or text.
bool AtEndTag(const soap* context);

/// Parses the next start tag, unless that has been done, passing over any text before it. SOAP_NO_TAG when
/// the parent's end tag comes first.
int PeekElement(soap* context);

/// PeekElement, then SOAP_TAG_MISMATCH unless the element has the `tag` and is meant for us.
int MatchElement(soap* context, const char* tag);

enum class Nil { kRefused, kAllowed };

/// Consumes the peeked start tag. SOAP_TYPE if it has an xsi:type that is not the given `xmlType`;
/// SOAP_NULL if it is nil, that is refused and the mode is strict.
int BeginElement(soap* context, Nil nil, const char* xmlType = nullptr);

/// Passes over what is left of the open element, and consumes its end tag.
int EndElement(soap* context, const char* tag);

/// EndElement for the element just begun, unless its start tag closed it too.
inline int SkipContent(soap* context, const char* tag) {
    return context->body ? EndElement(context, tag) : SOAP_OK;
}

/// Whether the element just begun has content of its own, rather than none or a reference.
inline bool HasContent(const soap* context) {
    return context->body && !*context->href;
}

}  // namespace service
