// Records: the message classes, the operations' requests and responses, and the envelope's structures.

#include <bitset>

#include "service/Attributes.h"
#include "service/Describe.h"
#include "service/Dispatch.h"
#include "service/Elements.h"
#include "service/Engine.h"
#include "service/References.h"

namespace service {
namespace {

/// No message nests nearly this deep, but fault subcodes and header entries could go on for ever.
constexpr unsigned kMaxDepth = 64;

using SeenChildren = std::bitset<kMaxChildren>;

void ResetRecord(soap* context, const Type& type, void* record) {
    for (const auto members : {type.children, type.attributes}) {
        for (const Member& member : members) {
            Reset(context, member.type, At(record, member.offset));
        }
    }
}

void MarkRecord(soap* context, const Type& type, const void* record) {
    for (const Member& child : type.children) {
        const void* value = At(record, child.offset);
        soap_embedded(context, value, child.type.id);
        Mark(context, child.type, value);
    }
}

int WriteRecord(soap* context, const Type& type, const char* tag, int id, const void* record,
                const char* xmlType) {
    if (soap_element(context, tag, soap_embedded_id(context, id, record, type.id), xmlType) ||
        WriteAttributes(context, type, record) || soap_element_start_end_out(context, nullptr)) {
        return context->error;
    }
    for (const Member& child : type.children) {
        const char* childType = type.kind == Kind::kEnvelope ? nullptr : XmlType(child.type);
        if (Write(context, child.type, child.name.data(), kNoId, At(record, child.offset), childType)) {
            return context->error;
        }
    }
    return soap_element_end_out(context, tag);
}

/// Gives the peeked element to the member of its name, unless that has had its turn.
int ReadChild(soap* context, const Type& type, void* record, SeenChildren& seen) {
    for (std::size_t i = 0; i < type.children.size(); ++i) {
        const Member& child = type.children[i];
        if (!seen[i] && MatchElement(context, child.name.data()) == SOAP_OK) {
            seen[i] = true;
            return child.type.codec.read(context, child.type, child.name.data(), At(record, child.offset),
                                         XmlType(child.type));
        }
    }
    return soap_ignore_element(context);
}

int ReadChildren(soap* context, const Type& type, const char* tag, void* record, SeenChildren& seen) {
    while (PeekElement(context) == SOAP_OK) {
        if (ReadChild(context, type, record, seen)) {
            return context->error;
        }
    }
    return context->error == SOAP_NO_TAG ? EndElement(context, tag) : context->error;
}

int ReadRecord(soap* context, const Type& type, const char* tag, void* record, const char* xmlType) {
    if (context->level > kMaxDepth) {
        return context->error = SOAP_LEVEL;
    }
    // A class is taken whatever xsi:type it carries; only a structure is checked and starts afresh.
    const bool isStructure = type.kind == Kind::kStructure;
    if (BeginElement(context, Nil::kRefused, isStructure ? xmlType : nullptr) ||
        EnterId(context, type, record)) {
        return context->error;
    }
    if (isStructure) {
        ResetRecord(context, type, record);
    }
    SeenChildren seen;
    if (ReadAttributes(context, type, record) ||
        (HasContent(context) ? ReadChildren(context, type, tag, record, seen)
                             : AwaitCopy(context, type, tag, record))) {
        return context->error;
    }
    for (std::size_t i = 0; i < type.children.size(); ++i) {
        if (!seen[i] && type.children[i].use == kRequired && IsStrict(context)) {
            return context->error = SOAP_OCCURS;
        }
    }
    return SOAP_OK;
}

}  // namespace

constexpr Codec kRecordCodec = {ResetRecord, MarkRecord, WriteRecord, ReadRecord};

}  // namespace service
