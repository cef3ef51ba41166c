#include "QelUtils/errors/ResourceTexts.h"

#include <cstring>
#include <mutex>

#include "QelUtils/errors/Raise.h"
#include "QelUtils/errors/SystemTexts.h"
#include "QelUtils/system/CriticalSection.h"
#include "QelUtils/system/Locales.h"
#include "QelUtils/system/Modules.h"
#include "QelUtils/system/StartupOrder.h"
#include "QelUtils/text/Format.h"

namespace qelutils {
namespace {

constexpr const char* kUnit = "QelUtils";

[[gnu::init_priority(kStartResourceTexts)]] ResourceTextMap g_ResourceTextCache;
[[gnu::init_priority(kStartResourceTexts)]] std::string g_DefaultLanguageName;
[[gnu::init_priority(kStartResourceTexts)]] critical_base_data g_DefaultLanguageLock;

const std::string* FindCachedText(std::uint32_t id, std::string language) {
    const auto texts = g_ResourceTextCache.find(id);
    if (texts == g_ResourceTextCache.end()) {
        return nullptr;
    }
    _strupr(language.data());
    auto text = texts->second.find(language);
    if (language.empty() || text == texts->second.end()) {
        text = texts->second.find(DefaultLanguageName());
    }
    return text != texts->second.end() ? &text->second : nullptr;
}

std::string WithoutAmpersands(const std::string& text) {
    std::string result;
    bool escaped = false;
    for (const char character : text) {
        escaped = !escaped && character == '&';
        if (!escaped) {
            result += character;
        }
    }
    return result;
}

bool IsResourceMissing(std::uint32_t error) {
    return error == ERROR_RESOURCE_TYPE_NOT_FOUND || error == ERROR_RESOURCE_NAME_NOT_FOUND ||
           error == ERROR_RESOURCE_LANG_NOT_FOUND;
}

}  // namespace

void SetResourceTexts(const std::string& defaultLanguage, const ResourceTextMap& texts) {
    const std::lock_guard guard(g_DefaultLanguageLock);
    g_DefaultLanguageName = defaultLanguage;
    g_ResourceTextCache = texts;
}

const std::string& DefaultLanguageName() {
    const std::lock_guard guard(g_DefaultLanguageLock);
    if (g_DefaultLanguageName.empty()) {
        g_DefaultLanguageName =
            GetLocaleLanguageName(LOCALE_USER_DEFAULT, /*iso639=*/false, /*throwOnError=*/false);
    }
    return g_DefaultLanguageName;
}

std::uint32_t LoadStringText(std::uint32_t id, HMODULE module, std::string* out, bool stripAmpersands) {
    constexpr int kGrowth = 256;
    std::string text;
    int size = 0;
    int length = 0;
    do {  // A text that fills the buffer may have been cut.
        size += kGrowth;
        text.resize(size);
        SetLastError(ERROR_SUCCESS);  // An empty entry gives 0 as well, but sets no error.
        length = LoadStringA(module, id, text.data(), size);
        if (length == 0) {
            return GetLastError();
        }
    } while (length == size - 1);
    text.resize(length);
    *out = stripAmpersands ? WithoutAmpersands(text) : text;
    return ERROR_SUCCESS;
}

std::uint32_t LoadResText(std::uint32_t id, HMODULE module, std::string* out, bool stripAmpersands,
                          const std::string& language) {
    if (const std::string* cached = FindCachedText(id, language)) {
        *out = *cached;
        return ERROR_SUCCESS;
    }
    const std::uint32_t error = LoadStringText(id, module, out, stripAmpersands);
    return module && IsResourceMissing(error) ? LoadStringText(id, nullptr, out, stripAmpersands) : error;
}

std::string LoadResString(std::uint32_t id, HMODULE module, bool throwOnError, bool stripAmpersands,
                          const std::string& language) {
    std::string text;
    const std::uint32_t error = LoadResText(id, module, &text, stripAmpersands, language);
    if (error != ERROR_SUCCESS && throwOnError) {
        throw QelExceptSys(error, Here(kUnit), StrVector() << id);
    }
    return text;
}

std::string LoadResString(std::uint32_t id, const std::string& moduleName, bool throwOnError,
                          bool stripAmpersands, const std::string& language) {
    const HMODULE module = ModuleHandleByName(moduleName, /*throwOnError=*/false);
    return LoadResString(id, module, throwOnError, stripAmpersands, language);
}

std::string LoadResString(std::uint32_t id, const std::string& language, bool stripAmpersands,
                          bool throwOnError) {
    return LoadResString(id, HMODULE{}, throwOnError, stripAmpersands, language);
}

std::string LoadResString(std::uint32_t id, const std::string& defaultText, HMODULE module, bool throwOnError,
                          bool stripAmpersands, const std::string& language) {
    std::string text;
    const std::uint32_t error = LoadResText(id, module, &text, stripAmpersands, language);
    if (error == ERROR_SUCCESS) {
        return text;
    }
    if (throwOnError) {
        throw QelExceptSys(error, Here(kUnit), StrVector());
    }
    return !defaultText.empty() ? defaultText : Format("%s (%d)", SystemErrorText(error, "").c_str(), error);
}

std::string LoadResString(std::uint32_t id, const std::string& defaultText, const std::string& moduleName,
                          bool throwOnError, bool stripAmpersands, const std::string& language) {
    const HMODULE module = ModuleHandleByName(moduleName, /*throwOnError=*/false);
    return LoadResString(id, defaultText, module, throwOnError, stripAmpersands, language);
}

std::string LoadResString(std::uint32_t id, const std::string& defaultText, const std::string& language,
                          bool stripAmpersands, bool throwOnError) {
    return LoadResString(id, defaultText, HMODULE{}, throwOnError, stripAmpersands, language);
}

}  // namespace qelutils
