"""An XML tree that remembers where each element stands, so that a refusal can name the place."""

from xml.parsers import expat

# Names are given with these prefixes, whichever ones the document chose.
PREFIXES = {
    "http://schemas.xmlsoap.org/wsdl/": "wsdl",
    "http://schemas.xmlsoap.org/wsdl/soap/": "soap",
    "http://schemas.xmlsoap.org/soap/encoding/": "soapenc",
    "http://www.w3.org/2001/XMLSchema": "xsd",
}


class Refusal(Exception):
    """The description holds something that the generator does not understand."""


def qualified(namespace, local):
    return f"{PREFIXES.get(namespace, namespace)}:{local}" if namespace else local


class Element:
    def __init__(self, place, name, attributes, scope):
        self.place = place
        self.scope = scope
        self.name = self.resolve(name)
        self.attributes = {self.resolve(k) if ":" in k else k: v for k, v in attributes.items()}
        self.content = []

    def refuse(self, reason):
        raise Refusal(f"{self.place}: {reason}")

    def resolve(self, name):
        prefix, _, local = name.rpartition(":")
        if prefix and prefix not in self.scope:
            self.refuse(f"undeclared prefix in '{name}'")
        return qualified(self.scope.get(prefix), local)

    def values(self, *names):
        """The values of the attributes `names`, which must be exactly those that the element has."""
        for name in self.attributes:
            if name not in names:
                self.refuse(f"unsupported attribute '{name}' on <{self.name}>")
        for name in names:
            if name not in self.attributes:
                self.refuse(f"<{self.name}> needs the attribute '{name}'")
        return [self.attributes[name] for name in names]

    def leaf(self, *names):
        """As values(), for an element that may have no children."""
        self.children()
        return self.values(*names)

    def children(self, *names):
        """The children, in one list for each of `names`; a child of another name is refused."""
        for child in self.content:
            if child.name not in names:
                child.refuse(f"unsupported element <{child.name}> in <{self.name}>")
        return [[child for child in self.content if child.name == name] for name in names]

    def one(self, elements, name):
        if len(elements) != 1:
            self.refuse(f"<{self.name}> needs exactly one <{name}>")
        return elements[0]

    def only(self, *names):
        """The children, which must be exactly one of each of `names`."""
        return [self.one(found, name) for found, name in zip(self.children(*names), names)]

    def expect(self, what, value, *allowed):
        if value not in allowed:
            self.refuse(f"{what} must be {' or '.join(map(repr, allowed))}, not '{value}'")


def parse(source, file_name):
    """The root element of the XML text `source`, without its documentation elements."""
    parser = expat.ParserCreate()
    top = Element(file_name, "document", {}, {})
    open_elements = [top]

    def start(name, attributes):
        parent = open_elements[-1]
        declarations = [k for k in attributes if k.partition(":")[0] == "xmlns"]
        scope = parent.scope | {k.partition(":")[2]: attributes.pop(k) for k in declarations}
        element = Element(f"{file_name}:{parser.CurrentLineNumber}", name, attributes, scope)
        if element.name not in ("wsdl:documentation", "xsd:annotation"):
            parent.content.append(element)
        open_elements.append(element)

    parser.StartElementHandler = start
    parser.EndElementHandler = lambda _: open_elements.pop()
    try:
        parser.Parse(source, True)
    except expat.ExpatError as error:
        raise Refusal(f"{file_name}:{error.lineno}: {expat.ErrorString(error.code)}") from None
    return top.only("wsdl:definitions")[0]
