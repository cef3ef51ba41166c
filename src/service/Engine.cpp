/*
 * Runs the steps that reading and writing share for all types, and leaves the rest to the codec in
 * the type's descriptor. Read matches the element's name before it finds memory for a value; Get
 * and Put add to Read and Write the independent elements that references point to. Instantiate
 * records what it creates in the context, which then owns it.
 */
#include "service/Engine.h"

#include "service/Dispatch.h"
#include "service/Elements.h"
#include "service/Types.h"

namespace service {
namespace {

// Follows `target` until a type has the property itself. Nothing tests for the end of the chain,
// so its last type must have it.
const char* Inherited(const Type& type, const char* Type::*property) {
    return type.*property ? type.*property : Inherited(*type.target, property);
}

void* NewValue(soap* context, const Type& type) {
    if (type.lifecycle) {
        return Instantiate(context, type);
    }
    void* value = soap_malloc(context, type.size);
    if (value) {
        // soap_malloc does not clear what it returns.
        Reset(context, type, value);
    }
    return value;
}

/// The runtime knows a list by its array of entries, and anything else by its address.
int Embed(soap* context, const Type& type, const void* value) {
    if (type.kind == Kind::kList) {
        return soap_embed(context, value, Load<void*>(At(value, type.itemsOffset)),
                          Load<int>(At(value, type.countOffset)), type.id);
    }
    return soap_embed(context, value, nullptr, 0, type.id);
}

}  // namespace

void* Read(soap* context, const Type& type, const char* tag, void* value, const char* xmlType) {
    if (MatchElement(context, tag)) {
        return nullptr;
    }
    value = value ? value : NewValue(context, type);
    // After a failure the caller's own value may be partly filled, though the result is null.
    return value && type.codec.read(context, type, tag, value, xmlType) == SOAP_OK ? value : nullptr;
}

int Put(soap* context, const Type& type, const void* value, const char* tag, const char* xmlType) {
    tag = tag ? tag : Inherited(type, &Type::defaultTag);
    if (Write(context, type, tag, Embed(context, type, value), value, xmlType)) {
        return context->error;
    }
    // Relies on an earlier Mark, whose notes tell which objects are still to be written.
    return soap_putindependent(context);
}

void* Get(soap* context, const Type& type, void* value, const char* tag, const char* xmlType) {
    value = Read(context, type, tag, value, xmlType);
    return value && soap_getindependent(context) == SOAP_OK ? value : nullptr;
}

void* Instantiate(soap* context, const Type& type, int count, std::size_t* size) {
    // The string types are one C++ type, and the context records them as one.
    const int id = type.lifecycle == type_std__string.lifecycle ? SOAP_TYPE_std__string : type.id;
    // Linked before the object exists, so that a creation that throws leaves nothing without an
    // owner.
    soap_clist* record =
        soap_link(context, id, count < 0 ? -1 : count, [](soap*, soap_clist* p) { return soap_fdelete(p); });
    if (!record || Allocating(context, [&] { record->ptr = type.lifecycle->create(context, count); })) {
        return nullptr;
    }
    // An array of 3 objects of 40 bytes gives 120; a negative count gives the size of one object.
    if (size) {
        *size = count < 0 ? type.size : type.size * count;
    }
    return record->ptr;
}

int Copy(soap* context, const Type& type, void* target, const void* source) {
    if (type.lifecycle) {
        return Allocating(context, [&] { type.lifecycle->assign(target, source); });
    }
    // Unlike memcpy, memmove allows `target` and `source` to overlap.
    std::memmove(target, source, type.size);
    return SOAP_OK;
}

const char* XmlType(const Type& type) {
    return Inherited(type, &Type::xmlType);
}

}  // namespace service
