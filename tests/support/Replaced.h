#pragma once

#include <string>

/// `text` with `with` in the place of every `what`.
inline std::string Replaced(std::string text, const std::string& what, const std::string& with) {
    for (auto at = text.find(what); at != text.npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}
