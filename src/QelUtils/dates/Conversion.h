#pragma once

#include <algorithm>
#include <string_view>

namespace qelDate {

/// One conversion of a format, such as "%#d", with the literal text before it.
struct Conversion {
    std::string_view literal;
    bool flagged = false;  ///< An odd number of "#" follows the "%".
    char letter = '\0';    ///< 0 when the format ends before it.
};

/// Removes the first conversion from `format`, or all of it when it has none.
inline Conversion TakeConversion(std::string_view& format) {
    const std::size_t percent = std::min(format.find('%'), format.size());
    const std::size_t letter = format.find_first_not_of('#', percent + 1);
    Conversion conversion{format.substr(0, percent)};
    if (letter == std::string_view::npos) {
        format = {};
        return conversion;
    }
    conversion.flagged = (letter - percent - 1) % 2 != 0;
    conversion.letter = format[letter];
    format.remove_prefix(letter + 1);
    return conversion;
}

}  // namespace qelDate
