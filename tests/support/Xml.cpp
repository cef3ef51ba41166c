#include "support/Xml.h"

#include <set>

namespace {

constexpr std::string_view kSpace = " \t\r\n";

/// Removes and gives what lies before the first of `stops`.
std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

void SkipSpace(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
}

std::set<std::string> TakeAttributes(std::string_view& xml) {
    std::set<std::string> attributes;
    for (SkipSpace(xml); xml.at(0) != '/' && xml.at(0) != '>'; SkipSpace(xml)) {
        const std::string name(TakeUntil(xml, "="));
        const std::string_view quote = xml.substr(1, 1);
        xml.remove_prefix(2);
        const std::string value(TakeUntil(xml, quote));
        xml.remove_prefix(1);
        if (name.find(':') == std::string::npos) {
            attributes.insert(name + '=' + value);
        }
    }
    return attributes;
}

std::string TakeElement(std::string_view& xml, const std::string& indent) {
    const std::string inner = indent + "  ";
    std::string text = indent + std::string(TakeUntil(xml, " \t\r\n/>")) + ">\n";
    for (const std::string& attribute : TakeAttributes(xml)) {
        text += inner + attribute + '\n';
    }
    for (bool open = TakeUntil(xml, ">").empty(); open;) {
        xml.remove_prefix(1);
        SkipSpace(xml);
        if (const std::string_view content = TakeUntil(xml, "<"); !content.empty()) {
            text += inner + '"' + std::string(content) + "\"\n";
        }
        open = xml.at(1) != '/';
        if (open) {
            text += TakeElement(xml, inner);
        } else {
            TakeUntil(xml, ">");
        }
    }
    return text;
}

std::string Envelope(const std::string& body) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>)"
           R"(<env:Envelope xmlns:env="http://schemas.xmlsoap.org/soap/envelope/")"
           R"( xmlns:enc="http://schemas.xmlsoap.org/soap/encoding/")"
           R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")"
           R"( xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:ns1="urn:qelvanedalwsdl"><env:Body>)" +
           body + "</env:Body></env:Envelope>";
}

}  // namespace

std::string CanonicalXml(std::string_view xml, std::string_view name) {
    for (TakeUntil(xml, "<"); !xml.empty(); TakeUntil(xml, "<")) {
        std::string_view element = xml;
        const std::string_view found = TakeUntil(xml, " \t\r\n>").substr(1);
        if (name.empty() || found == name || found == std::string(name) + '/') {
            return TakeElement(element, "");
        }
    }
    return {};
}

std::string SoapAnswer(std::string_view content) {
    return Envelope("<Response>" + std::string(content) + "</Response>");
}

std::string SoapFault(std::string_view code, std::string_view text) {
    return Envelope("<env:Fault><faultcode>env:" + std::string(code) + "</faultcode><faultstring>" +
                    std::string(text) + "</faultstring></env:Fault>");
}
