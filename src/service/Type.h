#pragma once

#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>

struct soap;

/// Descriptors: the constant tables that tell the serializers what a value looks like. Those of the schema's
/// types are generated from service.wsdl.
namespace service {

struct Type;

/// How one kind of value travels as an element. Engine.h has the contracts.
struct Codec {
    void (*reset)(soap*, const Type&, void* value);
    void (*mark)(soap*, const Type&, const void* value);  ///< Null when the value refers to nothing.
    int (*write)(soap*, const Type&, const char* tag, int id, const void* value, const char* xmlType);
    /// Called with the element's start tag peeked and its name accepted, and never without a value.
    int (*read)(soap*, const Type&, const char* tag, void* value, const char* xmlType);
};

/// How a value turns into the text of an attribute or element, and back.
struct TextForm {
    const char* (*format)(soap*, const Type&, const void* value);
    int (*parse)(soap*, const Type&, const char* text, void* value);
    /// The xsi:types that an element may carry besides the expected one.
    std::span<const char* const> compatibleTypes = {};
};

/// How a C++ object is made, destroyed and copied. A negative count stands for one object, not an array.
struct Lifecycle {
    void* (*create)(soap*, int count);
    void (*destroy)(void* objects, int count);
    void (*assign)(void* target, const void* source);
};

enum Use : bool { kOptional, kRequired };

/// An attribute or child element. An optional attribute has a pointer type.
struct Member {
    std::string_view name;  ///< Zero-terminated.
    const Type& type;
    std::size_t offset;
    Use use;
};

enum class Kind { kValue, kPointer, kClass, kList, kStructure, kEnvelope };

struct Type {
    int id;
    Kind kind;
    std::size_t size;
    const Codec& codec;
    const char* xmlType = nullptr;     ///< Null when it is the target's.
    const char* defaultTag = nullptr;  ///< Null when it is the target's.
    const Type* target = nullptr;      ///< What a pointer points to; the pointer type of a list's entries.
    const TextForm* text = nullptr;    ///< Null unless the value can be an attribute.
    const Lifecycle* lifecycle = nullptr;     ///< Null for plain data.
    std::span<const char* const> names = {};  ///< An enumeration's wire names, by code.
    std::span<const Member> attributes = {};
    std::span<const Member> children = {};
    std::size_t itemsOffset = 0;  ///< Where a list has `__ptr`.
    std::size_t countOffset = 0;  ///< Where a list has `__size`.
};

inline constexpr std::size_t kMaxAttributes = 128;
inline constexpr std::size_t kMaxChildren = 64;

/// Every descriptor at the index of its id; null where a number names no type.
extern const std::span<const Type* const> kTypesById;

inline const Type* FindType(int id) {
    return static_cast<std::size_t>(id) < kTypesById.size() ? kTypesById[id] : nullptr;
}

inline void* At(void* object, std::size_t offset) {
    return static_cast<std::byte*>(object) + offset;
}

inline const void* At(const void* object, std::size_t offset) {
    return static_cast<const std::byte*>(object) + offset;
}

/// Plain data of which only the representation is known, such as any pointer or any enumeration.
template <typename T>
T Load(const void* address) {
    T value;
    std::memcpy(&value, address, sizeof(T));
    return value;
}

template <typename T>
void Store(void* address, T value) {
    std::memcpy(address, &value, sizeof(T));
}

}  // namespace service
