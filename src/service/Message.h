#pragma once

#include <stdsoap2.h>

#include <string>

/// Schema types that are carried as their text and never interpreted.
using xsd__date = std::string;
using xsd__integer = std::string;

namespace service {

/// What every message class and list class can do. An object owns its required texts and nothing else: what
/// its pointers point to belongs to a SOAP context or to the caller. A null pointer is an absent member.
struct Message {
    Message() = default;
    Message(const Message&) = default;
    Message& operator=(const Message&) = default;
    virtual ~Message() = default;

    /// The class's `SOAP_TYPE_` number.
    virtual int soap_type() const = 0;

    /// Stores `context` and gives every member its default. The rest are the operations of Engine.h.
    virtual void soap_default(struct soap* context);
    virtual void soap_serialize(struct soap* context) const;
    virtual int soap_put(struct soap* context, const char* tag, const char* type) const;
    virtual int soap_out(struct soap* context, const char* tag, int id, const char* type) const;
    virtual void* soap_get(struct soap* context, const char* tag, const char* type);
    virtual void* soap_in(struct soap* context, const char* tag, const char* type);

    /// The context that owns the object; null for one that no context made.
    struct soap* soap = nullptr;
};

/// A SOAP-encoded array. In an answer any of its `__size` entries may be null.
template <typename ItemClass>
struct List : Message {
    using Item = ItemClass;

    Item** __ptr = nullptr;
    int __size = 0;
};

}  // namespace service
