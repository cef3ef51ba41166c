"""The generator refuses what it does not understand, and says where."""

import sys
import unittest
from pathlib import Path

SERVICE = Path(__file__).resolve().parents[2] / "src" / "service"
sys.path.insert(0, str(SERVICE / "generator"))

import cpp
import document
import wsdl

SOURCE = (SERVICE / "service.wsdl").read_text(encoding="utf-8")
COUNTRY = '<xsd:attribute name="country" type="xsd:string" use="required"/>'


class GeneratorTest(unittest.TestCase):
    def test_refusals_name_the_line_and_the_reason(self):
        cases = [
            (COUNTRY, COUNTRY.replace("xsd:string", "xsd:float"), "unknown type 'xsd:float'"),
            (COUNTRY, COUNTRY.replace("xsd:string", "ns1:AuthType"), "not supported on <xsd:attribute>"),
            (COUNTRY, COUNTRY.replace("xsd:string", "x:string"), "undeclared prefix"),
            (COUNTRY, COUNTRY.replace(' use="required"', ""), "needs the attribute 'use'"),
            (COUNTRY, COUNTRY.replace("/>", ' default="RO"/>'), "unsupported attribute 'default'"),
            (COUNTRY, COUNTRY.replace("country", "service_alias_name"), "defined twice"),
            (COUNTRY, COUNTRY.replace("country", "a.b"), "cannot be a C\\+\\+ name"),
            (COUNTRY, "<xsd:choice/>", "unsupported element <xsd:choice>"),
            (COUNTRY, "<a b>", "not well-formed"),
            ('minOccurs="1"', 'minOccurs="2"', "minOccurs must be"),
            ('StateDataType[]"', 'StateDataType[,]"', "must end in"),
            ('style="rpc"', 'style="document"', "style and transport must be"),
            ('use="encoded"', 'use="literal"', "use must be"),
            ('message="ns1:GetCarRequest"', 'message="ns1:Other"', "unknown message"),
        ]
        for old, new, reason in cases:
            line = SOURCE.count("\n", 0, SOURCE.index(old)) + 1
            with self.subTest(new), self.assertRaisesRegex(document.Refusal, f"^file:{line}: .*{reason}"):
                wsdl.read(SOURCE.replace(old, new, 1), "file")

    def test_a_new_attribute_is_one_line(self):
        added = '<xsd:attribute name="class" type="ns1:FuelType" use="optional"/>'
        files = cpp.files(wsdl.read(SOURCE.replace(COUNTRY, COUNTRY + added, 1), "file"))
        self.assertIn("ns1__FuelType* class_{};", files["Messages.h"])
        self.assertIn('{"class", type_PointerTons1__FuelType, ', files["Types.cpp"])
        ids = [line.split()[2] for line in files["TypeIds.h"].splitlines() if line.startswith("#define")]
        self.assertEqual(len(set(ids)), 398)


if __name__ == "__main__":
    unittest.main()
