"""The types and operations of a service, and the rule that gives each type its id."""

import enum
import itertools
from dataclasses import dataclass, field


class Kind(enum.Enum):
    BUILTIN = enum.auto()
    ENUMERATION = enum.auto()
    CLASS = enum.auto()
    LIST = enum.auto()
    STRUCTURE = enum.auto()
    POINTER = enum.auto()


@dataclass(eq=False)
class Type:
    kind: Kind
    name: str  # as in SOAP_TYPE_<name> and soap_in_<name>
    cpp: str
    xml: str
    id: int = 0
    target: "Type | None" = None  # what a pointer points to; the item pointer of a list
    attributes: "list[Member]" = field(default_factory=list)
    children: "list[Member]" = field(default_factory=list)
    values: list[str] = field(default_factory=list)


@dataclass
class Member:
    xml: str
    cpp: str
    type: Type
    required: bool


@dataclass
class Operation:
    name: str
    action: str
    request: Type
    response: Type


# Hand-written in C++, so their ids cannot follow from the description.
BUILTINS = [
    Type(Kind.BUILTIN, "int", "int", "xsd:int", 1),
    Type(Kind.BUILTIN, "byte", "char", "xsd:byte", 3),
    Type(Kind.BUILTIN, "string", "char*", "xsd:string", 4),
    Type(Kind.BUILTIN, "_QName", "char*", "xsd:QName", 5),
    Type(Kind.BUILTIN, "std__string", "std::string", "xsd:string", 8),
    Type(Kind.BUILTIN, "xsd__date", "xsd__date", "xsd:date", 9),
    Type(Kind.BUILTIN, "xsd__integer", "xsd__integer", "xsd:integer", 10),
    Type(Kind.BUILTIN, "time", "time_t", "xsd:dateTime", 156),
    Type(Kind.BUILTIN, "LONG64", "LONG64", "xsd:long", 161),
    Type(Kind.BUILTIN, "double", "double", "xsd:double", 162),
    Type(Kind.BUILTIN, "bool", "bool", "xsd:boolean", 165),
]
ENVELOPE_IDS = {
    "SOAP_ENV__Header": 472,
    "SOAP_ENV__Code": 473,
    "PointerToSOAP_ENV__Code": 474,
    "SOAP_ENV__Detail": 475,
    "SOAP_ENV__Reason": 478,
    "SOAP_ENV__Fault": 479,
    "PointerToSOAP_ENV__Detail": 480,
    "PointerToSOAP_ENV__Reason": 481,
}
# These pointer types exist whether or not a member needs them.
BUILTIN_POINTER_IDS = {
    "std__string": 155,
    "xsd__date": 164,
    "bool": 166,
    "LONG64": 167,
    "time": 168,
    "double": 192,
}
UNUSED_IDS = {2, 6, 7, 154, 476, 477}
UNUSED_IDS_PER_OPERATION = 2


class Service:
    def __init__(self):
        self.binding = ""
        self.namespace = ""
        self.operation_namespace = ""
        self.endpoint = ""
        self.schema = []  # enumerations, classes and lists, in the order of the description
        self.operations = []
        self._pointers = {}
        for builtin in BUILTINS:
            if builtin.name in BUILTIN_POINTER_IDS:
                self.pointer_to(builtin).id = BUILTIN_POINTER_IDS[builtin.name]

    def pointer_to(self, target):
        if target not in self._pointers:
            self._pointers[target] = Type(
                Kind.POINTER, "PointerTo" + target.name, target.cpp + "*", target.xml, target=target)
        return self._pointers[target]

    def types(self, *kinds):
        """The types of the given kinds, or all of them, by id."""
        structures = [s for op in self.operations for s in (op.request, op.response)]
        everything = [*BUILTINS, *self.schema, *structures, *self._pointers.values()]
        return sorted((t for t in everything if not kinds or t.kind in kinds), key=lambda t: t.id)

    def assign_ids(self):
        """Gives each type that has no fixed id the next free number at its first use."""
        taken = {t.id for t in self.types()} | set(ENVELOPE_IDS.values()) | UNUSED_IDS
        free = (number for number in itertools.count(1) if number not in taken)

        def number(types):
            for each in types:
                each.id = each.id or next(free)

        number(t for t in self.schema if t.kind is not Kind.ENUMERATION)
        number(self.schema)
        for each in self.schema:
            number(member.type for member in each.children + each.attributes)
        for each in self.schema:
            if each.kind is Kind.LIST:
                number([each.target, self.pointer_to(each.target)])
        for operation in self.operations:
            number([operation.response])
            number(member.type for member in operation.response.children + operation.request.children)
            for _ in range(UNUSED_IDS_PER_OPERATION):
                next(free)
            number([operation.request])
