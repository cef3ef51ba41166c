#pragma once

#include <stdsoap2.h>

#include <cstddef>

// The operations on a value of which only the address and the `SOAP_TYPE_` number are known. For a character
// string the address is that of its first character. The envelope's own structures can only be made and
// deleted this way.

/// Reads the next element into a new value, of the type that an earlier reference to its id asks for, or else
/// that its xsi:type, array type or tag names; `*type` receives the number. SOAP_TAG_MISMATCH if none does.
void* soap_getelement(soap* context, int* type);

/// Reads the independent elements that follow a value in SOAP 1.1, up to the end of their parent.
int soap_getindependent(soap* context);

/// Disposes of an element that no reader has claimed. SOAP_MUSTUNDERSTAND if it demands to be understood;
/// SOAP_TAG_MISMATCH if it is part of the envelope or, outside the header, the mode is strict. Otherwise it
/// is read if it has an id, so that references find it, or passed over, with these same rules for its
/// content.
int soap_ignore_element(soap* context);

/// Writes the objects that the marking pass reached more than once, as elements named "id".
int soap_putindependent(soap* context);

/// Write and Mark of Engine.h. Both do nothing for a number that names no type.
int soap_putelement(soap* context, const void* value, const char* tag, int id, int type);
void soap_markelement(soap* context, const void* value, int type);

/// One new object that soap_destroy deletes. Null without an error if the type is not that of a C++ object.
void* soap_instantiate(soap* context, int type, const char* xmlType, const char* arrayType,
                       std::size_t* size);

/// Deletes the object or array of an allocation record; SOAP_ERR if its type is not that of a C++ object.
int soap_fdelete(soap_clist* record);

/// Makes `object`, or a new one if that is null, the target of `id`, and returns it.
void* soap_class_id_enter(soap* context, const char* id, void* object, int type, std::size_t size,
                          const char* xmlType, const char* arrayType);

/// Registers a reference whose resolution calls soap_container_insert, which has nothing to do: no message
/// holds a container.
void* soap_container_id_forward(soap* context, const char* href, void* container, std::size_t index,
                                int sourceType, int containerType, std::size_t size, unsigned level);
void soap_container_insert(soap* context, int sourceType, int containerType, void* container,
                           std::size_t index, const void* source, std::size_t size);

namespace service {

struct Type;

/// The type that soap_getelement would read the peeked element as; null if there is none.
const Type* TypeOfElement(soap* context);

}  // namespace service
