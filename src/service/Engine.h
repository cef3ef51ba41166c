#pragma once

#include <stdsoap2.h>

#include <new>

#include "service/Type.h"

/// The serializers, for a value of any type. The generated `soap_in_<T>`, `soap_out_<T>` and their kin
/// forward here. An int result is SOAP_OK or the error that also stands in the context; a pointer result is
/// null then.
namespace service {

/// The id to write an element with when the caller has none.
inline constexpr int kNoId = -1;

/// Gives `value` its default: zero, empty or null, member by member.
inline void Reset(soap* context, const Type& type, void* value) {
    type.codec.reset(context, type, value);
}

/// The pass that must precede writing: notes every object that `value` reaches, so that one reached twice is
/// written once and referred to.
inline void Mark(soap* context, const Type& type, const void* value) {
    if (type.codec.mark) {
        type.codec.mark(context, type, value);
    }
}

/// Writes `value` as the element `tag`, with `xmlType` as its xsi:type if one is given.
inline int Write(soap* context, const Type& type, const char* tag, int id, const void* value,
                 const char* xmlType) {
    return type.codec.write(context, type, tag, id, value, xmlType);
}

/// Reads the next element into `value`, or into a new value of the context if that is null. A null or empty
/// `tag` accepts any name; an element of another name is left for the next reader, with SOAP_TAG_MISMATCH.
/// References to other elements are filled in by soap_end_recv.
void* Read(soap* context, const Type& type, const char* tag, void* value, const char* xmlType);

/// Write, under the type's default tag if `tag` is null, followed by the objects that are referred to.
int Put(soap* context, const Type& type, const void* value, const char* tag, const char* xmlType);

/// Read, followed by the independent elements that references may point to.
void* Get(soap* context, const Type& type, void* value, const char* tag, const char* xmlType);

/// One new object (`count` negative) or an array, which soap_destroy deletes. `size`, if given, receives
/// the number of bytes. The type must have a lifecycle.
void* Instantiate(soap* context, const Type& type, int count = -1, std::size_t* size = nullptr);

/// A new object of a message class or list class, which soap_destroy deletes.
template <typename T>
T* New(soap* context) {
    return static_cast<T*>(Instantiate(context, *FindType(T::kTypeId)));
}

/// Assigns `source` to `target`, member by member; both then share what they point to.
int Copy(soap* context, const Type& type, void* target, const void* source);

/// The wire text of `value`, valid until the next conversion in the context.
inline const char* Format(soap* context, const Type& type, const void* value) {
    return type.text->format(context, type, value);
}

/// Converts a wire text; SOAP_TYPE if it is none. A null `text` changes nothing and gives the pending error.
inline int Parse(soap* context, const Type& type, const char* text, void* value) {
    return text ? context->error = type.text->parse(context, type, text, value) : context->error;
}

/// The xsi:type that names `type`: for a pointer that of its target, for a list that of its items.
const char* XmlType(const Type& type);

inline bool IsStrict(const soap* context) {
    return (context->mode & SOAP_XML_STRICT) != 0;
}

/// Runs `action`, and reports an allocation that fails in it as SOAP_EOM.
template <typename Action>
int Allocating(soap* context, Action action) {
    try {
        action();
        return SOAP_OK;
    } catch (const std::bad_alloc&) {
        return context->error = SOAP_EOM;
    }
}

}  // namespace service
