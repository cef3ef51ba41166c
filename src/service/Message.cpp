/*
 * Lets a message object serialize itself: each method looks up the descriptor of the object's
 * run-time class and forwards to the engine with the address of the whole object. If the Message
 * part lay 8 bytes into an object, plain `this` would put every member 8 bytes off.
 */
#include "service/Message.h"

#include "service/Engine.h"

namespace service {
namespace {

const Type& TypeOf(const Message& message) {
    // The result is used unchecked, so every message class's number must be known to FindType.
    return *FindType(message.soap_type());
}

}  // namespace

// A descriptor's offsets count from the start of the whole object, which is what the casts give.

void Message::soap_default(struct soap* context) {
    soap = context;
    Reset(context, TypeOf(*this), dynamic_cast<void*>(this));
}

void Message::soap_serialize(struct soap* context) const {
    Mark(context, TypeOf(*this), dynamic_cast<const void*>(this));
}

int Message::soap_put(struct soap* context, const char* tag, const char* type) const {
    return Put(context, TypeOf(*this), dynamic_cast<const void*>(this), tag, type);
}

int Message::soap_out(struct soap* context, const char* tag, int id, const char* type) const {
    return Write(context, TypeOf(*this), tag, id, dynamic_cast<const void*>(this), type);
}

void* Message::soap_get(struct soap* context, const char* tag, const char* type) {
    // The address is never null, so the engine fills this object and creates no new one.
    return Get(context, TypeOf(*this), dynamic_cast<void*>(this), tag, type);
}

void* Message::soap_in(struct soap* context, const char* tag, const char* type) {
    return Read(context, TypeOf(*this), tag, dynamic_cast<void*>(this), type);
}

}  // namespace service
