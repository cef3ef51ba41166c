#pragma once

#include <string>
#include <string_view>

/// The first element called `name` in `xml` (the first of all for the empty name), laid out for comparison:
/// each attribute on a line of its own, in alphabetical order, so that a failed EXPECT_EQ shows what differs.
/// Prefixed attributes, such as xsi:type, and white space between elements are left out. Empty when there is
/// no such element.
///
/// It reads only as much XML as the library and the tests write.
std::string CanonicalXml(std::string_view xml, std::string_view name = "");

/// A SOAP 1.1 answer whose response element holds `content`, such as `<return errorcode="0"/>`. The prefixes
/// ns1, xsi and enc are declared.
std::string SoapAnswer(std::string_view content);

/// A SOAP 1.1 fault; `code` is "Client" or "Server".
std::string SoapFault(std::string_view code, std::string_view text);
