#pragma once

#include <stdsoap2.h>

#include "service/Type.h"

/// Ids and hrefs in an answer. Every reference waits in the runtime's id table until soap_end_recv, which
/// fails with SOAP_MISSING_ID if its target never came. Until then the waiting pointer is null, so no answer,
/// however it is cut or crafted, leaves a pointer to something of another type.
///
/// Each function acts on the element just begun, and sets the context's error and returns it. An id that is
/// used for two types gives SOAP_HREF.
namespace service {

inline bool IsReference(const soap* context) {
    return *context->href == '#';
}

/// Makes `value` the target of the element's id, if it has one; SOAP_DUPLICATE_ID if the id has a target.
int EnterId(soap* context, const Type& type, void* value);

/// Ends an element that has no content of its own. If it is a reference, `value` will become a copy of
/// the target.
int AwaitCopy(soap* context, const Type& type, const char* tag, void* value);

/// The same for a pointer, which will point to the target.
int AwaitPointer(soap* context, const Type& target, const char* tag, void* pointer);

/// The same for an entry of a list, whose array need not exist yet.
int AwaitEntry(soap* context, const Type& listType, void* list, std::size_t index);

}  // namespace service
