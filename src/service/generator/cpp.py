"""Writes a Service as C++: declarations, tables and one-line forwards, and no logic."""

import json

from model import ENVELOPE_IDS, Kind

NOTICE = "// Generated from service.wsdl. Do not edit."
TEXT_TYPES = ("std::string", "xsd__date", "xsd__integer")

# A family of per-type functions: its signature and the one expression that it forwards to.
# {n} is the type's name, {T} its C++ type and {d} its descriptor.
DEFAULT = "void soap_default_{n}(soap* s, {T}* a)", "service::Reset(s, {d}, a)"
SERIALIZE = "void soap_serialize_{n}(soap* s, {T} const* a)", "service::Mark(s, {d}, a)"
OUT = ("int soap_out_{n}(soap* s, const char* tag, int id, {T} const* a, const char* type)",
       "service::Write(s, {d}, tag, id, a, type)")
IN = ("{T}* soap_in_{n}(soap* s, const char* tag, {T}* a, const char* type)",
      "static_cast<{T}*>(service::Read(s, {d}, tag, a, type))")
PUT = ("int soap_put_{n}(soap* s, {T} const* a, const char* tag, const char* type)",
       "service::Put(s, {d}, a, tag, type)")
GET = ("{T}* soap_get_{n}(soap* s, {T}* a, const char* tag, const char* type)",
       "static_cast<{T}*>(service::Get(s, {d}, a, tag, type))")
INSTANTIATE = ("{T}* soap_instantiate_{n}(soap* s, int n = -1, const char* = nullptr, "
               "const char* = nullptr, std::size_t* size = nullptr)",
               "static_cast<{T}*>(service::Instantiate(s, {d}, n, size))")
COPY = ("void soap_copy_{n}(soap* s, int, int, void* p, std::size_t, const void* q, std::size_t)",
        "service::Copy(s, {d}, p, q)")
TO_TEXT = "const char* soap_{n}2s(soap* s, {T} n)", "service::Format(s, {d}, &n)"
FROM_TEXT = "int soap_s2{n}(soap* s, const char* text, {T}* a)", "service::Parse(s, {d}, text, a)"

ELEMENT = [OUT, IN, PUT, GET]
FAMILIES_BY_KIND = {
    Kind.BUILTIN: [DEFAULT, *ELEMENT],
    Kind.ENUMERATION: [DEFAULT, *ELEMENT, TO_TEXT, FROM_TEXT],
    Kind.CLASS: [OUT, IN, GET, INSTANTIATE, COPY],
    Kind.LIST: [OUT, IN, GET, INSTANTIATE, COPY],
    Kind.STRUCTURE: [DEFAULT, SERIALIZE, *ELEMENT, INSTANTIATE, COPY],
    Kind.POINTER: [SERIALIZE, *ELEMENT],
}
FURTHER_FAMILIES_BY_NAME = {
    "bool": [TO_TEXT, FROM_TEXT],
    "string": [SERIALIZE],
    "std__string": [SERIALIZE, INSTANTIATE, COPY],
}


def quoted(text):
    return json.dumps(text)


def includes(*names):
    yield from (f"#include {name if name[0] == '<' else quoted(name)}" for name in names)
    yield ""


def header(*names):
    yield from ("#pragma once", "")
    yield from includes(*names)


def ids_by_name(service):
    ids = {t.name: t.id for t in service.types()} | ENVELOPE_IDS
    return dict(sorted(ids.items(), key=lambda entry: entry[1]))


def type_ids_h(service):
    yield from header()
    yield from (f"#define SOAP_TYPE_{name} {number}" for name, number in ids_by_name(service).items())


def fields(record):
    return (f"    {m.type.cpp} {m.cpp}{{}};" for m in record.children + record.attributes)


def messages_h(service):
    yield from header("<ctime>", "<string>", "service/Message.h", "service/TypeIds.h")
    for each in service.types(Kind.ENUMERATION):
        yield f"enum class {each.cpp} : int {{"
        yield from (f"    {value}," for value in each.values)
        yield from ("};", "")
    yield from (f"struct {each.cpp};" for each in service.types(Kind.CLASS, Kind.LIST))
    for each in service.types(Kind.CLASS, Kind.LIST):
        base = f"List<{each.target.target.cpp}>" if each.kind is Kind.LIST else "Message"
        yield from ("", f"struct {each.cpp} final : service::{base} {{")
        yield f"    static constexpr int kTypeId = SOAP_TYPE_{each.name};"
        yield "    int soap_type() const override { return kTypeId; }"
        yield from fields(each)
        yield "};"
    for each in service.types(Kind.STRUCTURE):
        yield from ("", f"struct {each.cpp} {{", *fields(each), "};")


def types_h(service):
    yield from header("service/Type.h", "service/TypeIds.h")
    yield from ("namespace service {", "")
    yield f"inline constexpr char kMessageNamespace[] = {quoted(service.namespace)};"
    yield f"inline constexpr char kOperationNamespace[] = {quoted(service.operation_namespace)};"
    yield f"inline constexpr char kDefaultEndpoint[] = {quoted(service.endpoint)};"
    yield ""
    yield from (f"extern const Type type_{name};" for name in ids_by_name(service))
    yield from ("", "}  // namespace service")


def member_table(record, role, members):
    """Yields the table's definition and returns the expression that names it."""
    if not members:
        return "{}"
    yield f"constexpr Member {role}_{record.name}[] = {{"
    for m in members:
        use = "kRequired" if m.required else "kOptional"
        yield f"    {{{quoted(m.xml)}, type_{m.type.name}, offsetof({record.cpp}, {m.cpp}), {use}}},"
    yield "};"
    return f"{role}_{record.name}"


def descriptor(each):
    arguments = [f"SOAP_TYPE_{each.name}"]
    if each.kind is Kind.ENUMERATION:
        yield f"constexpr const char* names_{each.name}[] = {{{', '.join(map(quoted, each.values))}}};"
        factory = "EnumerationType"
        arguments += [quoted(each.xml), f"names_{each.name}"]
    elif each.kind in (Kind.POINTER, Kind.LIST):
        factory = "PointerType" if each.kind is Kind.POINTER else f"ListType<{each.cpp}>"
        arguments.append(f"type_{each.target.name}")
    else:
        factory = f"RecordType<{each.cpp}>"
        arguments.append(quoted(each.xml))
        arguments.append((yield from member_table(each, "attributes", each.attributes)))
        arguments.append((yield from member_table(each, "children", each.children)))
    yield f"constexpr Type type_{each.name} = {factory}({', '.join(arguments)});"


def types_cpp(service):
    yield from includes("service/Types.h", "service/Describe.h", "service/Messages.h")
    yield from ("namespace service {", "")
    for each in service.types():
        if each.kind is not Kind.BUILTIN:
            yield from descriptor(each)
    names = {number: name for name, number in ids_by_name(service).items()}
    yield from ("", "constexpr const Type* kSlots[] = {")
    for number in range(max(names) + 1):
        yield f"    &type_{names[number]}," if number in names else "    nullptr,"
    yield from ("};", "constexpr std::span<const Type* const> kTypesById = kSlots;")
    yield from ("", "}  // namespace service")


def serializers_h(service):
    yield from header("service/Engine.h", "service/Messages.h", "service/Types.h")
    for each in service.types():
        for signature, call in FAMILIES_BY_KIND[each.kind] + FURTHER_FAMILIES_BY_NAME.get(each.name, []):
            names = {"n": each.name, "T": each.cpp, "d": f"service::type_{each.name}"}
            statement = call if signature.startswith("void") else "return " + call
            yield f"inline {signature.format(**names)} {{ {statement.format(**names)}; }}"


def signature(operation):
    parameters = [f"{m.type.cpp} {m.cpp}" for m in operation.request.children]
    return f"{operation.name}({', '.join([*parameters, operation.response.cpp + '& result'])})"


def binding_proxy_h(service):
    proxy = service.binding + "Proxy"
    yield from header("service/Messages.h", "service/Proxy.h")
    yield from (f"class {proxy} : public service::Proxy {{", "public:", "    using Proxy::Proxy;", "")
    yield f"    virtual void {proxy}_init(soap_mode in, soap_mode out) {{ Initialise(in, out); }}"
    yield ""
    yield from (f"    virtual int {signature(operation)};" for operation in service.operations)
    yield "};"


def binding_proxy_cpp(service):
    yield from includes("service/BindingProxy.h", "<utility>", "service/Types.h")
    for op in service.operations:
        arguments = ", ".join(
            f"std::move({m.cpp})" if m.type.cpp in TEXT_TYPES else m.cpp for m in op.request.children)
        yield f"int {service.binding}Proxy::{signature(op)} {{"
        yield f"    const {op.request.cpp} request{{{arguments}}};"
        yield (f"    return Call({quoted(op.action)}, service::type_{op.request.name}, &request, "
               f"service::type_{op.response.name}, &result);")
        yield "}"


def files(service):
    """The text of each generated file, by name."""
    writers = {
        "TypeIds.h": type_ids_h,
        "Messages.h": messages_h,
        "Types.h": types_h,
        "Types.cpp": types_cpp,
        "Serializers.h": serializers_h,
        "BindingProxy.h": binding_proxy_h,
        "BindingProxy.cpp": binding_proxy_cpp,
    }
    return {name: "\n".join([NOTICE, *write(service), ""]) for name, write in writers.items()}
