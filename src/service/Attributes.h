#pragma once

#include "service/Type.h"

/// The attribute members of a record. Both functions set the context's error and return it.
namespace service {

/// Adds the attributes to the open start tag, in the order of the table. An optional member that is null
/// and a required text that is empty are left out.
int WriteAttributes(soap* context, const Type& type, const void* record);

/// Takes the attributes from the element just begun, and ignores those that the type does not have. The first
/// in the table's order that does not convert gives SOAP_TYPE, or that is required and missing in strict
/// mode, SOAP_REQUIRED.
int ReadAttributes(soap* context, const Type& type, void* record);

}  // namespace service
