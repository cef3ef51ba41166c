#include "QelUtils/errors/Placeholders.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace qelutils {
namespace {

/// A text whose numbered placeholders have been filled.
struct Filled {
    std::vector<std::string> pieces{1};  ///< The text, cut at each "%s".
    std::vector<std::string> leftOver;   ///< The arguments that no numbered placeholder took.
};

Filled FillNumbered(std::string_view text, const StrVector& args) {
    Filled filled;
    std::vector<bool> taken(args.size());
    while (!text.empty()) {
        std::string& piece = filled.pieces.back();
        std::size_t length = 2;
        if (text[0] != '%' || text.size() == 1) {
            piece += text[0];
            length = 1;
        } else if (text[1] == '%') {
            piece += '%';
        } else if (text[1] == 's') {
            filled.pieces.emplace_back();
        } else if (text[1] >= '1' && text[1] <= '9') {
            std::size_t number = 0;  // Stays 0 when the digits overflow.
            length = std::from_chars(&text[1], text.data() + text.size(), number).ptr - text.data();
            if (number >= 1 && number <= args.size()) {
                piece += args[number - 1];
                taken[number - 1] = true;
            } else {
                piece += text.substr(0, length);
            }
        } else {
            piece += text.substr(0, length);
        }
        text.remove_prefix(length);
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!taken[i]) {
            filled.leftOver.push_back(args[i]);
        }
    }
    return filled;
}

/// The arguments from `first` on, in parentheses on a line of their own; empty when there are none.
std::string Appended(const std::vector<std::string>& args, std::size_t first) {
    std::string text;
    for (std::size_t i = first; i < args.size(); ++i) {
        text += i == first ? "\r\n (" : ", ";
        text += args[i];
    }
    return first < args.size() ? text + ')' : text;
}

/// Joins the pieces with one filler in each gap, and with "%s" again once the fillers have run out.
std::string Join(const std::vector<std::string>& pieces, const std::vector<std::string>& fillers) {
    std::string text = pieces[0];
    for (std::size_t gap = 0; gap + 1 < pieces.size(); ++gap) {
        text += gap < fillers.size() ? fillers[gap] : "%s";
        text += pieces[gap + 1];
    }
    return text;
}

}  // namespace

std::string SubstitutePlaceholders(const std::string& text, const StrVector& args, StrVector* leftOver) {
    const Filled filled = FillNumbered(text, args);
    if (leftOver && filled.leftOver.size() == args.size()) {
        *leftOver = args;
    } else if (leftOver) {
        leftOver->insert(leftOver->end(), filled.leftOver.begin(), filled.leftOver.end());
    }
    return Join(filled.pieces, {});
}

std::string SubstituteArguments(const std::string& text, const StrVector& args) {
    const auto [pieces, leftOver] = FillNumbered(text, args);
    return Join(pieces, leftOver) + Appended(leftOver, pieces.size() - 1);
}

std::string AppendArguments(const std::string& text, const StrVector& args) {
    return text + Appended(args, 0);
}

}  // namespace qelutils
