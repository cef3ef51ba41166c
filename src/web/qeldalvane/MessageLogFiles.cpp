#include "web/qeldalvane/MessageLogFiles.h"

#include <algorithm>
#include <string_view>

#include "plugins/MessageLog.h"

namespace {

constexpr std::size_t kNone = std::string_view::npos;

/// Where a password stands in a text. One that the text cuts short reaches to its end.
struct Secret {
    std::size_t begin = kNone;
    std::size_t end = kNone;
};

Secret SecretUpTo(char delimiter, std::string_view text, std::size_t begin) {
    return {begin, std::min(text.find(delimiter, begin), text.size())};
}

Secret FindPasswordAttribute(std::string_view text, std::size_t from) {
    constexpr std::string_view kMarker = "service_alias_psw=\"";
    const std::size_t marker = text.find(kMarker, from);
    return marker == kNone ? Secret{} : SecretUpTo('"', text, marker + kMarker.size());
}

Secret FindPasswordElement(std::string_view text, std::size_t from) {
    constexpr std::string_view kMarker = "<new_password";
    constexpr std::string_view kAfterName = "> \t\r\n";
    while ((from = text.find(kMarker, from)) != kNone) {
        const std::size_t nameEnd = from + kMarker.size();
        const std::size_t tagEnd = text.find('>', nameEnd);
        if (tagEnd == kNone) {
            break;
        }
        if (kAfterName.find(text[nameEnd]) != kNone && text[tagEnd - 1] != '/') {
            return SecretUpTo('<', text, tagEnd + 1);
        }
        from = tagEnd;
    }
    return {};
}

void Write(std::FILE* file, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), file);
}

/// Masks while it writes, since a message may be too large to copy.
void WriteMasked(std::FILE* file, std::string_view text) {
    std::size_t done = 0;
    Secret attribute = FindPasswordAttribute(text, done);
    Secret element = FindPasswordElement(text, done);
    while (attribute.begin != kNone || element.begin != kNone) {
        const Secret next = attribute.begin < element.begin ? attribute : element;
        Write(file, text.substr(done, next.begin - done));
        Write(file, "*****");
        done = next.end;
        if (attribute.begin <= done) {
            attribute = FindPasswordAttribute(text, done);
        }
        if (element.begin <= done) {
            element = FindPasswordElement(text, done);
        }
    }
    Write(file, text.substr(done));
}

const char* TextOr(const char* text, const char* fallback) {
    return text && *text ? text : fallback;
}

}  // namespace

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
