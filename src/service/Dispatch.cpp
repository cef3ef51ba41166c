#include "service/Dispatch.h"

#include "service/Elements.h"
#include "service/Engine.h"
#include "service/Types.h"

namespace service {
namespace {

constexpr short kSoap11 = 1;

/// The type with the number `id`, if values of it can be read, written and marked by that number.
const Type* FindSerializable(int id) {
    const Type* type = FindType(id);
    return type && type->kind != Kind::kEnvelope ? type : nullptr;
}

const Type* FindInstantiable(int id) {
    const Type* type = FindType(id);
    return type && type->lifecycle ? type : nullptr;
}

bool IsChars(const Type& type) {
    return type.id == SOAP_TYPE_string || type.id == SOAP_TYPE__QName;
}

const Type* TypeByReference(soap* context) {
    const int id = soap_lookup_type(context, context->id);
    return FindSerializable(id ? id : soap_lookup_type(context, context->href));
}

bool IsNamed(soap* context, const Type& type) {
    if (type.kind == Kind::kList) {
        return *context->arrayType && soap_match_array(context, XmlType(type)) == SOAP_OK;
    }
    return type.kind != Kind::kPointer && type.kind != Kind::kEnvelope &&
           soap_match_tag(context, *context->type ? context->type : context->tag, type.xmlType) == SOAP_OK;
}

/// Classes and lists come first, and the higher id wins: an element can name both a class and an item type,
/// and "xsd:string" names two types.
const Type* TypeByName(soap* context) {
    for (const bool messages : {true, false}) {
        for (int id = static_cast<int>(kTypesById.size()) - 1; id > 0; --id) {
            const Type* type = FindType(id);
            if (type && messages == (type->kind == Kind::kClass || type->kind == Kind::kList) &&
                IsNamed(context, *type)) {
                return type;
            }
        }
    }
    return nullptr;
}

/// Whether reading can go on after `error`, once the rest of the element that gave it has been passed over.
bool IsRecoverable(int error) {
    return error != SOAP_EOM && error != SOAP_EOF && error != SOAP_SYNTAX_ERROR && error != SOAP_UTF_ERROR &&
           error != SOAP_ZLIB_ERROR;
}

/// Deals with the peeked element as far as its start tag; the level rises by whatever is left open.
void IgnoreStartTag(soap* context) {
    if (context->mustUnderstand && !context->other) {
        context->error = SOAP_MUSTUNDERSTAND;
        return;
    }
    if ((IsStrict(context) && context->part != SOAP_IN_HEADER) ||
        soap_match_tag(context, context->tag, "SOAP-ENV:") == SOAP_OK) {
        context->error = SOAP_TAG_MISMATCH;
        return;
    }
    if (*context->id) {
        const unsigned level = context->level;
        int type = 0;
        if (soap_getelement(context, &type) || !IsRecoverable(context->error)) {
            return;
        }
        if (!context->peeked || context->level != level) {
            context->error = SOAP_OK;
            return;
        }
    }
    context->peeked = 0;
    context->error = context->fignore ? context->fignore(context, context->tag) : SOAP_OK;
    if (!context->error && context->body) {
        ++context->level;
    }
}

}  // namespace

const Type* TypeOfElement(soap* context) {
    const Type* type = TypeByReference(context);
    return type ? type : TypeByName(context);
}

}  // namespace service

using namespace service;

void* soap_getelement(soap* context, int* type) {
    if (PeekElement(context)) {
        return nullptr;
    }
    const Type* found = TypeOfElement(context);
    *type = found ? found->id : 0;
    if (!found) {
        context->error = SOAP_TAG_MISMATCH;
        return nullptr;
    }
    // Only a type that a reference asks for has yet to be compared with what the element says it is.
    void* value =
        Read(context, *found, nullptr, nullptr, TypeByReference(context) ? XmlType(*found) : nullptr);
    return value && IsChars(*found) ? Load<char*>(value) : value;
}

int soap_getindependent(soap* context) {
    int type = 0;
    while (context->version == kSoap11 && PeekElement(context) == SOAP_OK) {
        if (!soap_getelement(context, &type) && context->error) {
            return context->error;
        }
    }
    if (context->error == SOAP_NO_TAG || context->error == SOAP_EOF) {
        context->error = SOAP_OK;
    }
    return context->error;
}

int soap_ignore_element(soap* context) {
    // A loop, not a recursion: the nesting is the peer's to choose.
    const unsigned outerLevel = context->level;
    do {
        if (PeekElement(context) == SOAP_OK) {
            IgnoreStartTag(context);
        } else if (context->error == SOAP_NO_TAG && context->level > outerLevel) {
            EndElement(context, nullptr);
        }
    } while (!context->error && context->level > outerLevel);
    return context->error;
}

int soap_putindependent(soap* context) {
    constexpr char kSharedAndPending = 2;
    if (context->version != kSoap11 || !context->encodingStyle ||
        (context->mode & (SOAP_XML_TREE | SOAP_XML_GRAPH))) {
        return SOAP_OK;
    }
    for (const soap_plist* entry : context->pht) {
        for (; entry; entry = entry->next) {
            if ((entry->mark1 == kSharedAndPending || entry->mark2 == kSharedAndPending) &&
                soap_putelement(context, entry->ptr, "id", entry->id, entry->type)) {
                return context->error;
            }
        }
    }
    return SOAP_OK;
}

int soap_putelement(soap* context, const void* value, const char* tag, int id, int type) {
    const Type* found = FindSerializable(type);
    return found ? Write(context, *found, tag, id, IsChars(*found) ? &value : value, XmlType(*found))
                 : SOAP_OK;
}

void soap_markelement(soap* context, const void* value, int type) {
    if (const Type* found = FindSerializable(type)) {
        Mark(context, *found, IsChars(*found) ? &value : value);
    }
}

void* soap_instantiate(soap* context, int type, const char*, const char*, std::size_t* size) {
    const Type* found = FindInstantiable(type);
    return found ? Instantiate(context, *found, -1, size) : nullptr;
}

int soap_fdelete(soap_clist* record) {
    const Type* found = FindInstantiable(record->type);
    if (!found) {
        return SOAP_ERR;
    }
    found->lifecycle->destroy(record->ptr, record->size);
    return SOAP_OK;
}

void* soap_class_id_enter(soap* context, const char* id, void* object, int type, std::size_t size,
                          const char* xmlType, const char* arrayType) {
    return soap_id_enter(context, id, object, type, size, xmlType, arrayType, soap_instantiate, nullptr);
}

void* soap_container_id_forward(soap* context, const char* href, void* container, std::size_t index,
                                int sourceType, int containerType, std::size_t size, unsigned level) {
    const auto insert = [](soap* c, int source, int target, void* p, std::size_t i, const void* q, void**) {
        soap_container_insert(c, source, target, p, i, q, 0);
    };
    return soap_id_forward(context, href, container, index, sourceType, containerType, size, level, insert,
                           nullptr);
}

void soap_container_insert(soap*, int, int, void*, std::size_t, const void*, std::size_t) {}
