"""Reads the subset of WSDL 1.1 (RPC/encoded) that the serializers can carry, and refuses the rest."""

import re

import document
from model import BUILTINS, Kind, Member, Operation, Service, Type

SOAP_ENCODING = "http://schemas.xmlsoap.org/soap/encoding/"
SOAP_OVER_HTTP = "http://schemas.xmlsoap.org/soap/http"

RESERVED_WORDS = set("""
    and asm auto bool break case catch char class concept const continue default delete do double
    else enum explicit export extern false float for friend goto if inline int long mutable
    namespace new not operator or private protected public register requires return short signed
    sizeof soap static struct switch template this throw true try typedef typeid typename union
    unsigned using virtual void volatile while xor""".split())

VALUE_KINDS = (Kind.BUILTIN, Kind.ENUMERATION)
OBJECT_KINDS = (Kind.CLASS, Kind.LIST)


def identifier(element, name):
    if not re.fullmatch(r"[A-Za-z_]\w*", name, re.ASCII):
        element.refuse(f"'{name}' cannot be a C++ name")
    return name


def add_once(element, table, name, value):
    if name in table:
        element.refuse(f"'{name}' is defined twice")
    table[name] = value


def member(element, taken, name, member_type, required):
    cpp = identifier(element, name.replace("-", "_")) + ("_" if name in RESERVED_WORDS else "")
    add_once(element, taken, cpp, element)
    return Member(name, cpp, member_type, required)


class Reader:
    def __init__(self):
        self.service = Service()
        self.types = {t.xml: t for t in BUILTINS if t.cpp != "char*"}

    def read(self, root):
        _, self.service.namespace = root.values("name", "targetNamespace")
        types, messages, port_types, bindings, services = root.children(
            "wsdl:types", "wsdl:message", "wsdl:portType", "wsdl:binding", "wsdl:service")
        self.read_schema(*root.one(types, "wsdl:types").only("xsd:schema"))
        self.read_operations(self.by_name(messages), root.one(port_types, "wsdl:portType"),
                             root.one(bindings, "wsdl:binding"))
        port, = root.one(services, "wsdl:service").only("wsdl:port")
        self.service.endpoint, = port.only("soap:address")[0].leaf("location")
        self.service.assign_ids()
        return self.service

    def own(self, name):
        return document.qualified(self.service.namespace, name)

    def by_name(self, elements):
        table = {}
        for element in elements:
            add_once(element, table, self.own(*element.values("name")), element)
        return table

    def type_named(self, element, name, kinds):
        found = self.types.get(element.resolve(name))
        if not found:
            element.refuse(f"unknown type '{name}'")
        if found.kind not in kinds:
            element.refuse(f"the type '{name}' is not supported on <{element.name}>")
        return found

    def read_schema(self, schema):
        schema.expect("targetNamespace", *schema.values("targetNamespace"), self.service.namespace)
        schema.children("xsd:import", "xsd:simpleType", "xsd:complexType")
        definitions = self.by_name(e for e in schema.content if e.name != "xsd:import")
        # All are declared first: a definition may use a type that comes after it.
        self.types |= {name: self.declare(element) for name, element in definitions.items()}
        readers = {Kind.ENUMERATION: self.read_enumeration, Kind.CLASS: self.read_class,
                   Kind.LIST: self.read_list}
        for name, element in definitions.items():
            declared = self.types[name]
            readers[declared.kind](element, declared)
            self.service.schema.append(declared)

    def declare(self, element):
        name = identifier(element, *element.values("name"))
        if any(child.name == "xsd:complexContent" for child in element.content):
            return Type(Kind.LIST, name, name, "SOAP-ENC:Array")
        kind = Kind.ENUMERATION if element.name == "xsd:simpleType" else Kind.CLASS
        return Type(kind, "ns1__" + name, "ns1__" + name, "ns1:" + name)

    def restriction(self, parent, base):
        restriction, = parent.only("xsd:restriction")
        restriction.expect("base", restriction.resolve(*restriction.values("base")), base)
        return restriction

    def read_enumeration(self, element, enumeration):
        values = {}
        for value in self.restriction(element, "xsd:string").children("xsd:enumeration")[0]:
            add_once(value, values, identifier(value, *value.leaf("value")), value)
        if not values:
            element.refuse("an enumeration needs a value")
        enumeration.values = list(values)

    def read_list(self, element, list_type):
        content, = element.only("xsd:complexContent")
        attribute, = self.restriction(content, "soapenc:Array").only("xsd:attribute")
        reference, items = attribute.leaf("ref", "wsdl:arrayType")
        attribute.expect("ref", attribute.resolve(reference), "soapenc:arrayType")
        if not items.endswith("[]"):
            attribute.refuse("wsdl:arrayType must end in '[]'")
        item = self.type_named(attribute, items.removesuffix("[]"), [Kind.CLASS])
        list_type.target = self.service.pointer_to(item)

    def read_class(self, element, class_type):
        sequences, attributes = element.children("xsd:sequence", "xsd:attribute")
        taken = {}
        for sequence in sequences:
            sequence.values()
            for child in sequence.children("xsd:element")[0]:
                name, type_name, min_occurs = child.leaf("name", "type", "minOccurs")
                child.expect("minOccurs", min_occurs, "0", "1")
                pointer = self.service.pointer_to(self.type_named(child, type_name, OBJECT_KINDS))
                class_type.children.append(member(child, taken, name, pointer, min_occurs == "1"))
        for attribute in attributes:
            name, type_name, use = attribute.leaf("name", "type", "use")
            attribute.expect("use", use, "required", "optional")
            value = self.type_named(attribute, type_name, VALUE_KINDS)
            held = value if use == "required" else self.service.pointer_to(value)
            class_type.attributes.append(member(attribute, taken, name, held, use == "required"))

    def read_operations(self, messages, port_type, binding):
        self.service.binding = identifier(binding, binding.values("name", "type")[0])
        styles, bound = binding.children("soap:binding", "wsdl:operation")
        style = binding.one(styles, "soap:binding")
        style.expect("style and transport", " ".join(style.leaf("style", "transport")),
                     f"rpc {SOAP_OVER_HTTP}")
        bound = self.by_name(bound)
        for key, operation in self.by_name(port_type.children("wsdl:operation")[0]).items():
            name = identifier(operation, *operation.values("name"))
            if key not in bound:
                operation.refuse(f"the binding lacks the operation '{name}'")
            request, response = operation.only("wsdl:input", "wsdl:output")
            self.service.operations.append(Operation(
                name, self.read_action(bound.pop(key)), self.structure(name, request, messages),
                self.structure(name + "Response", response, messages)))
        for operation in bound.values():
            operation.refuse("the port type lacks this operation")

    def read_action(self, operation):
        action, *directions = operation.only("soap:operation", "wsdl:input", "wsdl:output")
        for direction in directions:
            body, = direction.only("soap:body")
            use, namespace, encoding = body.leaf("use", "namespace", "encodingStyle")
            self.service.operation_namespace = self.service.operation_namespace or namespace
            body.expect("use", use, "encoded")
            body.expect("encodingStyle", encoding, SOAP_ENCODING)
            body.expect("namespace", namespace, self.service.operation_namespace)
        return action.leaf("soapAction")[0]

    def structure(self, name, direction, messages):
        message, = direction.leaf("message")
        if direction.resolve(message) not in messages:
            direction.refuse(f"unknown message '{message}'")
        structure = Type(Kind.STRUCTURE, "ns2__" + name, "ns2__" + name, "ns2:" + name)
        taken = {}
        for part in messages[direction.resolve(message)].children("wsdl:part")[0]:
            part_name, type_name = part.leaf("name", "type")
            value = self.type_named(part, type_name, VALUE_KINDS + OBJECT_KINDS)
            by_value = value.kind in VALUE_KINDS
            held = value if by_value else self.service.pointer_to(value)
            structure.children.append(member(part, taken, part_name, held, by_value))
        return structure


def read(source, file_name):
    """The Service that the WSDL text `source` describes. Raises document.Refusal."""
    return Reader().read(document.parse(source, file_name))
