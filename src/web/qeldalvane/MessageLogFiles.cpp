#include "web/qeldalvane/MessageLogFiles.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "plugins/MessageLog.h"

namespace {

constexpr std::size_t kNone = std::string_view::npos;

/// The characters that delimit a password in XML.
constexpr std::string_view kDelimiters = "\"'<>";

/// One of those characters as a text writes it: bare, or as a reference, as a text that quotes XML does.
struct Delimiter {
    char character = 0;
    bool referenced = false;
    std::size_t size = 1;
};

/// Room enough for "&#x" or "&#" with leading zeros, the digits and ";".
constexpr std::size_t kLongestReference = 12;

/// The delimiter that a reference's name, such as "quot", "#34" or "#x22", stands for, or 0.
char ReferencedCharacter(std::string_view name) {
    for (const auto& [entity, character] :
         {std::pair{"quot", '"'}, {"apos", '\''}, {"lt", '<'}, {"gt", '>'}}) {
        if (name == entity) {
            return character;
        }
    }
    if (!name.starts_with('#')) {
        return 0;
    }
    const bool hex = name.starts_with("#x");
    const std::string_view digits = name.substr(hex ? 2 : 1);
    unsigned code = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
    const bool whole = !digits.empty() && error == std::errc() && end == digits.data() + digits.size();
    return whole && code < 0x80 && kDelimiters.find(static_cast<char>(code)) != kNone
               ? static_cast<char>(code)
               : 0;
}

/// The delimiter that begins at `at`, if one does.
std::optional<Delimiter> DelimiterAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) {
        return std::nullopt;
    }
    if (kDelimiters.find(text[at]) != kNone) {
        return Delimiter{text[at]};
    }
    const std::size_t end = text[at] == '&' ? text.substr(at, kLongestReference).find(';') : kNone;
    const char character = end == kNone ? 0 : ReferencedCharacter(text.substr(at + 1, end - 1));
    return character ? std::optional(Delimiter{character, true, end + 1}) : std::nullopt;
}

/// Where the next `like.character` from `from` on stands, written as `like` is: bare, or as any reference.
/// A password can hold a bare quote only where the quotes around it are referenced, and the other way round.
std::size_t FindDelimiter(std::string_view text, std::size_t from, const Delimiter& like) {
    if (!like.referenced) {
        return text.find(like.character, from);
    }
    for (from = text.find('&', from); from != kNone; from = text.find('&', from + 1)) {
        const std::optional<Delimiter> found = DelimiterAt(text, from);
        if (found && found->referenced && found->character == like.character) {
            return from;
        }
    }
    return kNone;
}

/// The "<" that ends just before `at`, if one does.
std::optional<Delimiter> TagOpeningBefore(std::string_view text, std::size_t at) {
    const std::size_t from = at - std::min(at, kLongestReference);
    std::size_t begin = text.substr(from, at - from).rfind('&');
    if (at > 0 && text[at - 1] == '<') {
        begin = at - 1;
    } else if (begin != kNone) {
        begin += from;
    }
    const std::optional<Delimiter> found = DelimiterAt(text, begin);
    return found && found->character == '<' && begin + found->size == at ? found : std::nullopt;
}

/// Where a password stands in a text. One that the text cuts short reaches to its end.
struct Secret {
    std::size_t begin = kNone;
    std::size_t end = kNone;
};

Secret SecretUpTo(const Delimiter& delimiter, std::string_view text, std::size_t begin) {
    return {begin, std::min(FindDelimiter(text, begin, delimiter), text.size())};
}

Secret FindPasswordAttribute(std::string_view text, std::size_t from) {
    constexpr std::string_view kMarker = "service_alias_psw=";
    for (from = text.find(kMarker, from); from != kNone; from = text.find(kMarker, from + 1)) {
        const std::size_t valueAt = from + kMarker.size();
        const std::optional<Delimiter> quote = DelimiterAt(text, valueAt);
        if (quote && (quote->character == '"' || quote->character == '\'')) {
            return SecretUpTo(*quote, text, valueAt + quote->size);
        }
    }
    return {};
}

Secret FindPasswordElement(std::string_view text, std::size_t from) {
    constexpr std::string_view kName = "new_password";
    constexpr std::string_view kSpace = " \t\r\n";
    for (from = text.find(kName, from); from != kNone; from = text.find(kName, from + 1)) {
        const std::optional<Delimiter> opening = TagOpeningBefore(text, from);
        if (!opening) {
            continue;
        }
        // Where "<" is referenced, ">" need not be.
        const std::size_t nameEnd = from + kName.size();
        std::size_t tagEnd = FindDelimiter(text, nameEnd, {'>', opening->referenced});
        if (opening->referenced) {
            tagEnd = std::min(tagEnd, text.find('>', nameEnd));
        }
        if (tagEnd == kNone) {
            break;
        }
        if ((tagEnd == nameEnd || kSpace.find(text[nameEnd]) != kNone) && text[tagEnd - 1] != '/') {
            return SecretUpTo({'<', opening->referenced}, text, tagEnd + DelimiterAt(text, tagEnd)->size);
        }
    }
    return {};
}

/// Hands `emit` the pieces of `text` with each password replaced, so that a large message need not be copied.
template <class Emit>
void Mask(std::string_view text, Emit emit) {
    std::size_t done = 0;
    Secret attribute = FindPasswordAttribute(text, done);
    Secret element = FindPasswordElement(text, done);
    while (attribute.begin != kNone || element.begin != kNone) {
        const Secret next = attribute.begin < element.begin ? attribute : element;
        emit(text.substr(done, next.begin - done));
        emit("*****");
        done = next.end;
        if (attribute.begin <= done) {
            attribute = FindPasswordAttribute(text, done);
        }
        if (element.begin <= done) {
            element = FindPasswordElement(text, done);
        }
    }
    emit(text.substr(done));
}

void Write(std::FILE* file, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), file);
}

void WriteMasked(std::FILE* file, std::string_view text) {
    Mask(text, [&](std::string_view piece) { Write(file, piece); });
}

const char* TextOr(const char* text, const char* fallback) {
    return text && *text ? text : fallback;
}

}  // namespace

std::string MaskedPasswords(std::string_view text) {
    std::string masked;
    Mask(text, [&](std::string_view piece) { masked += piece; });
    return masked;
}

int WriteMessageLog(struct soap* soap, bool isSent, int /*immediate*/, std::FILE* file, const char* data,
                    int code, const char* text) {
    if (!file) {
        return 0;
    }
    std::fprintf(file, "------- %s -------\r\nErrorCode: %d\r\n", TextOr(soap_errlog_get_text(soap), ""),
                 code);
    // The text of a fault may quote the request.
    WriteMasked(file, TextOr(text, code == 0 ? "OK" : "[error text missing]"));
    Write(file, "\r\n--------------\r\n");
    WriteMasked(file, TextOr(data, errlog_missing_data_text(isSent)));
    Write(file, "\r\n\r\n");
    return std::ferror(file);
}
