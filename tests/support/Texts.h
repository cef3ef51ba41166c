#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline std::string Repeat(std::string_view text, std::size_t times) {
    std::string result;
    result.reserve(text.size() * times);
    while (times-- > 0) {
        result += text;
    }
    return result;
}

/// How often `part` stands in `text`, without overlapping itself.
inline int Occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    for (auto at = text.find(part); at != text.npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

/// `text` with `with` in the place of every `what`.
inline std::string Replaced(std::string text, const std::string& what, const std::string& with) {
    for (auto at = text.find(what); at != text.npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}
