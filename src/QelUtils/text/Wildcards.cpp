#include "QelUtils/text/Wildcards.h"

#include <algorithm>

namespace qelutils {
namespace {

/// Removes up to `count` characters from the start of `text` and returns them.
std::string_view Take(std::string_view& text, std::size_t count) {
    const std::string_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

}  // namespace

bool Match(std::string_view pattern, std::string_view text, char anyOne, char anyMany) {
    const char both[] = {anyOne, anyMany};
    const std::string_view wildcards(both, sizeof both);
    while (!pattern.empty()) {
        const std::string_view run = Take(pattern, pattern.find_first_not_of(wildcards));
        const std::string_view literal = Take(pattern, pattern.find_first_of(wildcards));

        const std::size_t skipped = std::ranges::count(run, anyOne);
        if (Take(text, skipped).size() < skipped) {
            return false;
        }
        if (run.find(anyMany) != std::string_view::npos) {
            if (pattern.empty()) {
                return text.ends_with(literal);
            }
            Take(text, text.find(literal));
        }
        if (Take(text, literal.size()) != literal) {
            return false;
        }
    }
    return text.empty();
}

}  // namespace qelutils
