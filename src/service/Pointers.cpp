// Pointers: absent when null, written in place when they are alone in pointing to their target, and as a
// reference otherwise.

#include "service/Describe.h"
#include "service/Elements.h"
#include "service/Engine.h"
#include "service/References.h"

namespace service {
namespace {

void ResetPointer(soap*, const Type&, void* pointer) {
    Store<void*>(pointer, nullptr);
}

// Lists are left to keep their own marks, here and below, because what two of them can share is their array.
void MarkPointer(soap* context, const Type& type, const void* pointer) {
    const Type& target = *type.target;
    const void* value = Load<void*>(pointer);
    if (value && (target.kind == Kind::kList || soap_reference(context, value, target.id) == 0)) {
        Mark(context, target, value);
    }
}

int WritePointer(soap* context, const Type& type, const char* tag, int id, const void* pointer,
                 const char* xmlType) {
    const Type& target = *type.target;
    const void* value = Load<void*>(pointer);
    if (!value || target.kind != Kind::kList) {
        id = soap_element_id(context, tag, id, value, nullptr, 0, xmlType, target.id, nullptr);
        if (id < 0) {
            return context->error;
        }
    }
    return Write(context, target, tag, id, value, xmlType);
}

int ReadPointer(soap* context, const Type& type, const char* tag, void* pointer, const char* xmlType) {
    const Type& target = *type.target;
    ResetPointer(context, type, pointer);
    if (context->null || IsReference(context)) {
        return BeginElement(context, Nil::kAllowed) ? context->error
                                                    : AwaitPointer(context, target, tag, pointer);
    }
    // A list that stands in its member's place is taken whatever item type it declares.
    Store(pointer, Read(context, target, tag, nullptr, target.kind == Kind::kList ? nullptr : xmlType));
    return context->error;
}

}  // namespace

constexpr Codec kPointerCodec = {ResetPointer, MarkPointer, WritePointer, ReadPointer};

}  // namespace service
