/*
 * Supplies the namespace table and the header and fault functions that the runtime calls. The
 * fault's records are described by member tables, so that the engine can read and write them; only
 * the detail has a codec of its own, because it may hold a typed element, other XML or text. The
 * soap_faultcode family creates the records on the way to a text and returns the text's address
 * for the runtime to fill, while the soap_fault_string family only looks and creates nothing. In
 * both, the context's SOAP version decides which members of the fault are used.
 */
#include "service/Envelope.h"

#include "service/Describe.h"
#include "service/Dispatch.h"
#include "service/Elements.h"
#include "service/Engine.h"
#include "service/Types.h"

// The second column is the namespace that is written, the third a pattern that is accepted as well
// when reading, where '*' stands for any run of characters. The runtime tells SOAP 1.1 from 1.2 by
// the envelope and encoding rows, so these must stay first and second. Prefixes in the tags below
// refer to these rows, and the row of nulls ends the table.
Namespace namespaces[] = {
    {"SOAP-ENV", "http://schemas.xmlsoap.org/soap/envelope/", "http://www.w3.org/*/soap-envelope", nullptr},
    {"SOAP-ENC", "http://schemas.xmlsoap.org/soap/encoding/", "http://www.w3.org/*/soap-encoding", nullptr},
    {"xsi", "http://www.w3.org/2001/XMLSchema-instance", "http://www.w3.org/*/XMLSchema-instance", nullptr},
    {"xsd", "http://www.w3.org/2001/XMLSchema", "http://www.w3.org/*/XMLSchema", nullptr},
    {"ns1", service::kMessageNamespace, nullptr, nullptr},
    {"ns2", service::kOperationNamespace, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};

namespace service {
namespace {

using Fault = SOAP_ENV__Fault;
using Code = SOAP_ENV__Code;
using Reason = SOAP_ENV__Reason;
using Detail = SOAP_ENV__Detail;

void ResetDetail(soap*, const Type&, void* value) {
    *static_cast<Detail*>(value) = {};
}

void MarkDetail(soap* context, const Type&, const void* value) {
    const auto& detail = *static_cast<const Detail*>(value);
    // The pointer is untyped, so the number stored beside it has to select the type to mark.
    soap_markelement(context, detail.fault, detail.__type);
}

// The typed element goes first and `__any` after it, the order in which ReadDetail expects them.
// soap_send does not escape, so `__any` must already be well-formed content: "<a>1</a>" goes out
// as an element, and a literal '<' has to be given as "&lt;".
int WriteDetail(soap* context, const Type&, const char* tag, int id, const void* value, const char* xmlType) {
    const auto& detail = *static_cast<const Detail*>(value);
    if (soap_element_begin_out(context, tag, id, xmlType) ||
        soap_putelement(context, detail.fault, "fault", kNoId, detail.__type) ||
        soap_send(context, detail.__any)) {
        return context->error;
    }
    return soap_element_end_out(context, tag);
}

int ReadDetail(soap* context, const Type&, const char* tag, void* value, const char*) {
    auto& detail = *static_cast<Detail*>(value);
    // An empty element such as <detail/> ends here with SOAP_OK: it has no end tag to consume, and
    // the members keep their values.
    if (BeginElement(context, Nil::kAllowed) || !context->body) {
        return context->error;
    }
    // The runtime's own peek, since text is content here.
    if (soap_peek_element(context) == SOAP_OK && TypeOfElement(context)) {
        detail.fault = soap_getelement(context, &detail.__type);
        if (context->error) {
            return context->error;
        }
        // Peeks again, since the tests below are about what follows the typed element.
        soap_peek_element(context);
    }
    // Only these two end the reading. SOAP_NO_TAG, for one, just means that text or the end tag
    // came next.
    if (context->error == SOAP_EOM || context->error == SOAP_SYNTAX_ERROR) {
        return context->error;
    }
    // Without this, the SOAP_NO_TAG of a plain text would be returned below as a failure.
    context->error = SOAP_OK;
    // With nothing left before the end tag, `__any` stays as it was.
    if (!AtEndTag(context)) {
        // The negative lengths set no limits, and the null is for a pattern to check against. The
        // string belongs to the context.
        detail.__any = soap_string_in(context, /*flag=*/-1, -1, -1, nullptr);
    }
    return context->error ? context->error : EndElement(context, tag);
}

constexpr Codec kDetailCodec = {ResetDetail, MarkDetail, WriteDetail, ReadDetail};

constexpr Member kCodeChildren[] = {
    {"SOAP-ENV:Value", type__QName, offsetof(Code, SOAP_ENV__Value), kOptional},
    {"SOAP-ENV:Subcode", type_PointerToSOAP_ENV__Code, offsetof(Code, SOAP_ENV__Subcode), kOptional},
};
constexpr Member kReasonChildren[] = {
    {"SOAP-ENV:Text", type_string, offsetof(Reason, SOAP_ENV__Text), kOptional},
};
// The names of SOAP 1.1 have no prefix and those of SOAP 1.2 have one, which HasTag takes to mean
// any namespace and the envelope's own. All are optional, because a fault fills the members of one
// version only.
constexpr Member kFaultChildren[] = {
    {"faultcode", type__QName, offsetof(Fault, faultcode), kOptional},
    {"faultstring", type_string, offsetof(Fault, faultstring), kOptional},
    {"faultactor", type_string, offsetof(Fault, faultactor), kOptional},
    {"detail", type_PointerToSOAP_ENV__Detail, offsetof(Fault, detail), kOptional},
    {"SOAP-ENV:Code", type_PointerToSOAP_ENV__Code, offsetof(Fault, SOAP_ENV__Code), kOptional},
    {"SOAP-ENV:Reason", type_PointerToSOAP_ENV__Reason, offsetof(Fault, SOAP_ENV__Reason), kOptional},
    {"SOAP-ENV:Node", type_string, offsetof(Fault, SOAP_ENV__Node), kOptional},
    {"SOAP-ENV:Role", type_string, offsetof(Fault, SOAP_ENV__Role), kOptional},
    {"SOAP-ENV:Detail", type_PointerToSOAP_ENV__Detail, offsetof(Fault, SOAP_ENV__Detail), kOptional},
};

/// `record`, made first if there is none yet; null if memory has run out. The error stays what it was, since
/// it is what the fault is being made to describe.
template <typename T>
T* Ensure(soap* context, T*& record, const Type& type) {
    // A record that exists is kept, so what one accessor has filled in survives the call of the
    // next.
    if (!record) {
        const int error = context->error;
        record = static_cast<T*>(Instantiate(context, type));
        context->error = error;
    }
    return record;
}

Fault* EnsureFault(soap* context) {
    return Ensure(context, context->fault, type_SOAP_ENV__Fault);
}

/// The same for a part of the fault.
template <typename T>
T* EnsurePart(soap* context, T* Fault::*part, const Type& type) {
    // The fault has to exist first, as the part's pointer is stored in it.
    return EnsureFault(context) ? Ensure(context, context->fault->*part, type) : nullptr;
}

/// The runtime reads and writes through a text's address without looking at it, so when memory has run out it
/// gets a stand-in, whose content is never used.
template <typename T>
const char** TextOf(T* record, char* T::*text) {
    static const char* standIn = "";
    // The members are `char*`, but the runtime stores `const char*` through this address. A
    // fault's text may therefore be a literal, and must not be changed in place or freed.
    return record ? const_cast<const char**>(&(record->*text)) : &standIn;
}

bool IsSoap12(const soap* context) {
    // Every other value, including a version not yet known, selects the SOAP 1.1 members.
    return context->version == 2;
}

}  // namespace

constexpr Type type_SOAP_ENV__Header =
    RecordType<SOAP_ENV__Header>(SOAP_TYPE_SOAP_ENV__Header, "SOAP-ENV:Header", {}, {}, Kind::kEnvelope);
constexpr Type type_SOAP_ENV__Code =
    RecordType<Code>(SOAP_TYPE_SOAP_ENV__Code, "SOAP-ENV:Code", {}, kCodeChildren, Kind::kEnvelope);
constexpr Type type_SOAP_ENV__Reason =
    RecordType<Reason>(SOAP_TYPE_SOAP_ENV__Reason, "SOAP-ENV:Reason", {}, kReasonChildren, Kind::kEnvelope);
// The list of children is empty because kDetailCodec handles the content itself.
constexpr Type type_SOAP_ENV__Detail =
    RecordType<Detail>(SOAP_TYPE_SOAP_ENV__Detail, "SOAP-ENV:Detail", {}, {}, Kind::kEnvelope, kDetailCodec);
constexpr Type type_SOAP_ENV__Fault =
    RecordType<Fault>(SOAP_TYPE_SOAP_ENV__Fault, "SOAP-ENV:Fault", {}, kFaultChildren, Kind::kEnvelope);

// Closes a circle: the children of a Code include a pointer to a Code, its subcode.
constexpr Type type_PointerToSOAP_ENV__Code =
    PointerType(SOAP_TYPE_PointerToSOAP_ENV__Code, type_SOAP_ENV__Code, Kind::kEnvelope);
constexpr Type type_PointerToSOAP_ENV__Reason =
    PointerType(SOAP_TYPE_PointerToSOAP_ENV__Reason, type_SOAP_ENV__Reason, Kind::kEnvelope);
constexpr Type type_PointerToSOAP_ENV__Detail =
    PointerType(SOAP_TYPE_PointerToSOAP_ENV__Detail, type_SOAP_ENV__Detail, Kind::kEnvelope);

}  // namespace service

using namespace service;

void soap_header(soap* context) {
    // There is no result to report a failure with; `header` is still null then.
    Ensure(context, context->header, type_SOAP_ENV__Header);
}

// A header without members reaches no objects that would need marking.
void soap_serializeheader(soap*) {}

int soap_putheader(soap* context) {
    if (!context->header) {
        return SOAP_OK;
    }
    context->part = SOAP_IN_HEADER;
    const int error = Write(context, type_SOAP_ENV__Header, "SOAP-ENV:Header", 0, context->header, nullptr);
    // Set after a failure too, so that the runtime does not go on as if inside the header.
    context->part = SOAP_END_HEADER;
    return error;
}

int soap_getheader(soap* context) {
    context->part = SOAP_IN_HEADER;
    // If another element comes first, such as the body, `header` becomes null and the error
    // SOAP_TAG_MISMATCH, and that element stays peeked for the next reader.
    context->header = static_cast<SOAP_ENV__Header*>(
        Read(context, type_SOAP_ENV__Header, "SOAP-ENV:Header", nullptr, nullptr));
    context->part = SOAP_END_HEADER;
    return context->error;
}

void soap_fault(soap* context) {
    EnsureFault(context);
}

// Has to run before soap_putfault, which relies on the marks.
void soap_serializefault(soap* context) {
    if (context->fault) {
        Mark(context, type_SOAP_ENV__Fault, context->fault);
    }
}

int soap_putfault(soap* context) {
    // The null tag selects the default one of the fault's descriptor. Without a fault nothing is
    // written, and that is no error.
    return context->fault ? Put(context, type_SOAP_ENV__Fault, context->fault, nullptr, nullptr) : SOAP_OK;
}

int soap_getfault(soap* context) {
    // Replaces the context's fault in each case: by a new one, or by null if reading fails.
    context->fault =
        static_cast<Fault*>(Get(context, type_SOAP_ENV__Fault, nullptr, "SOAP-ENV:Fault", nullptr));
    return context->error;
}

const char** soap_faultcode(soap* context) {
    if (IsSoap12(context)) {
        return TextOf(EnsurePart(context, &Fault::SOAP_ENV__Code, type_SOAP_ENV__Code),
                      &Code::SOAP_ENV__Value);
    }
    return TextOf(EnsureFault(context), &Fault::faultcode);
}

const char** soap_faultsubcode(soap* context) {
    if (IsSoap12(context)) {
        Code* code = EnsurePart(context, &Fault::SOAP_ENV__Code, type_SOAP_ENV__Code);
        return TextOf(code ? Ensure(context, code->SOAP_ENV__Subcode, type_SOAP_ENV__Code) : nullptr,
                      &Code::SOAP_ENV__Value);
    }
    // SOAP 1.1 has no subcodes, so this is the address of the code itself, and writing through it
    // replaces the code.
    return soap_faultcode(context);
}

const char** soap_faultstring(soap* context) {
    if (IsSoap12(context)) {
        return TextOf(EnsurePart(context, &Fault::SOAP_ENV__Reason, type_SOAP_ENV__Reason),
                      &Reason::SOAP_ENV__Text);
    }
    return TextOf(EnsureFault(context), &Fault::faultstring);
}

const char** soap_faultdetail(soap* context) {
    // Both members have the same type, so one pointer to member serves either version.
    const auto part = IsSoap12(context) ? &Fault::SOAP_ENV__Detail : &Fault::detail;
    return TextOf(EnsurePart(context, part, type_SOAP_ENV__Detail), &Detail::__any);
}

// Null as soon as a record on the way is absent. For SOAP 1.1 it gives the faultcode, in keeping
// with soap_faultsubcode.
const char* soap_fault_subcode(soap* context) {
    const Fault* fault = context->fault;
    if (!fault || !IsSoap12(context)) {
        return fault ? fault->faultcode : nullptr;
    }
    const Code* subcode = fault->SOAP_ENV__Code ? fault->SOAP_ENV__Code->SOAP_ENV__Subcode : nullptr;
    return subcode ? subcode->SOAP_ENV__Value : nullptr;
}

const char* soap_fault_string(soap* context) {
    const Fault* fault = context->fault;
    if (!fault || !IsSoap12(context)) {
        return fault ? fault->faultstring : nullptr;
    }
    return fault->SOAP_ENV__Reason ? fault->SOAP_ENV__Reason->SOAP_ENV__Text : nullptr;
}

// Gives only the text or raw XML. A detail that holds just a typed element yields null here, and
// its value is in `fault`.
const char* soap_fault_detail(soap* context) {
    const Fault* fault = context->fault;
    const Detail* detail = !fault ? nullptr : IsSoap12(context) ? fault->SOAP_ENV__Detail : fault->detail;
    return detail ? detail->__any : nullptr;
}
