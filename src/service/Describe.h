#pragma once

#include <cstddef>
#include <stdexcept>
#include <type_traits>

#include "service/Message.h"
#include "service/Type.h"

// The message classes have virtual functions but no virtual bases, so their members' offsets are constants.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

/// Builds descriptors at compile time.
namespace service {

extern const Codec kScalarCodec;
extern const Codec kPointerCodec;
extern const Codec kListCodec;
extern const Codec kRecordCodec;
extern const TextForm kEnumerationForm;

template <typename T>
inline constexpr Lifecycle kLifecycleOf = {
    .create = [](soap* owner, int count) -> void* {
        T* objects = count < 0 ? new T() : new T[count]();
        if constexpr (std::is_base_of_v<Message, T>) {
            for (T& object : std::span(objects, count < 0 ? 1 : count)) {
                object.soap = owner;
            }
        }
        return objects;
    },
    .destroy =
        [](void* objects, int count) {
            count < 0 ? delete static_cast<T*>(objects) : delete[] static_cast<T*>(objects);
        },
    .assign = [](void* target,
                 const void* source) { *static_cast<T*>(target) = *static_cast<const T*>(source); },
};

consteval Type EnumerationType(int id, const char* xmlType, std::span<const char* const> names) {
    return {.id = id,
            .kind = Kind::kValue,
            .size = sizeof(int),
            .codec = kScalarCodec,
            .xmlType = xmlType,
            .defaultTag = xmlType,
            .text = &kEnumerationForm,
            .names = names};
}

consteval Type PointerType(int id, const Type& target, Kind kind = Kind::kPointer) {
    return {.id = id, .kind = kind, .size = sizeof(void*), .codec = kPointerCodec, .target = &target};
}

template <typename T>
consteval Type ListType(int id, const Type& entry) {
    return {.id = id,
            .kind = Kind::kList,
            .size = sizeof(T),
            .codec = kListCodec,
            .defaultTag = "SOAP-ENC:Array",
            .target = &entry,
            .lifecycle = &kLifecycleOf<T>,
            .itemsOffset = offsetof(T, __ptr),
            .countOffset = offsetof(T, __size)};
}

/// A message class, an operation's request or response, or a structure of the envelope.
template <typename T>
consteval Type RecordType(int id, const char* xmlType, std::span<const Member> attributes,
                          std::span<const Member> children,
                          Kind kind = std::is_base_of_v<Message, T> ? Kind::kClass : Kind::kStructure,
                          const Codec& codec = kRecordCodec) {
    if (attributes.size() > kMaxAttributes || children.size() > kMaxChildren) {
        throw std::length_error("raise kMaxAttributes or kMaxChildren");
    }
    return {.id = id,
            .kind = kind,
            .size = sizeof(T),
            .codec = codec,
            .xmlType = xmlType,
            .defaultTag = xmlType,
            .lifecycle = &kLifecycleOf<T>,
            .attributes = attributes,
            .children = children};
}

}  // namespace service
