#include "service/References.h"

#include <array>

#include "service/Elements.h"
#include "service/Engine.h"

namespace service {
namespace {

/// What the runtime calls to resolve a reference.
using Resolver = void (*)(soap*, int targetId, int holderId, void* holder, std::size_t index,
                          const void* found, void**);

/// What `found` is: the target, or a pointer to it. The runtime resolves all pointers before any copy.
enum Level : unsigned { kTarget, kPointerToTarget };

/// The id table does not set an error when it cannot grow.
int Checked(soap* context, const void* result) {
    if (!result && !context->error) {
        context->error = SOAP_EOM;
    }
    return context->error;
}

int Await(soap* context, const char* tag, const Type& target, Level level, int holderId, void* holder,
          std::size_t index, Resolver resolve) {
    if (IsReference(context) &&
        Checked(context, soap_id_forward(context, context->href, holder, index, target.id, holderId,
                                         target.size, level, resolve, nullptr))) {
        return context->error;
    }
    return SkipContent(context, tag);
}

void ResolveCopy(soap* context, int targetId, int, void* value, std::size_t, const void* found, void**) {
    Copy(context, *FindType(targetId), value, found);
}

void ResolvePointer(soap*, int, int, void* pointer, std::size_t, const void* found, void**) {
    Store(pointer, Load<void*>(found));
}

void ResolveEntry(soap*, int, int listId, void* list, std::size_t index, const void* found, void**) {
    const Type& type = *FindType(listId);
    // A list in a header entry may have failed, and been passed over, before it had its array.
    if (index < static_cast<std::size_t>(Load<int>(At(list, type.countOffset)))) {
        Store(At(Load<void*>(At(list, type.itemsOffset)), index * sizeof(void*)), Load<void*>(found));
    }
}

}  // namespace

int EnterId(soap* context, const Type& type, void* value) {
    if (!*context->id) {
        return SOAP_OK;
    }
    // When it refuses an id, the runtime copies it to `context->id`, which must therefore not be the source.
    const auto id = std::to_array(context->id);
    return Checked(context, soap_id_enter(context, id.data(), value, type.id, type.size, nullptr, nullptr,
                                          nullptr, nullptr));
}

int AwaitCopy(soap* context, const Type& type, const char* tag, void* value) {
    return Await(context, tag, type, kTarget, type.id, value, 0, ResolveCopy);
}

int AwaitPointer(soap* context, const Type& target, const char* tag, void* pointer) {
    return Await(context, tag, target, kPointerToTarget, 0, pointer, 0, ResolvePointer);
}

int AwaitEntry(soap* context, const Type& listType, void* list, std::size_t index) {
    return Await(context, nullptr, *listType.target->target, kPointerToTarget, listType.id, list, index,
                 ResolveEntry);
}

}  // namespace service
