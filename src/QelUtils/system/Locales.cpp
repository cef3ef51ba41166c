#include "QelUtils/system/Locales.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string_view>

#include "QelUtils/errors/Raise.h"
#include "QelUtils/system/CriticalSection.h"
#include "QelUtils/system/StartupOrder.h"

namespace qelutils {
namespace {

constexpr const char* kUnit = "QelWinUtils";

/// The search under way, with its lock. The system's enumeration passes no context to its callback, so this
/// has to be a global. An empty name is not compared.
struct critical_locale_data : critical_base_data {
    void SetWanted(std::string_view name);
    void ClearWanted();

    LCID result = 0;
    std::string wantedAbbrev;
    std::string wantedIso;
    std::string wantedLanguage;
    std::string wantedCountry;
};

[[gnu::init_priority(kStartLocaleSearch)]] std::map<std::string, LCID> g_LocaleIdCache;
[[gnu::init_priority(kStartLocaleSearch)]] critical_locale_data g_LocaleSearch;

void critical_locale_data::SetWanted(std::string_view name) {
    ClearWanted();
    const auto withoutCodePage = [](std::string_view text) { return text.substr(0, text.find('.')); };
    if (name.size() == 2) {
        wantedIso = name;
    } else if (name.size() == 3) {
        wantedAbbrev = name;
    } else if (name.size() > 3) {
        const std::size_t separator = name.find('_');
        if (separator == std::string_view::npos) {
            wantedLanguage = withoutCodePage(name);
        } else {
            wantedLanguage = name.substr(0, separator);
            wantedCountry = withoutCodePage(name.substr(separator + 1));
        }
    }
}

void critical_locale_data::ClearWanted() {
    result = 0;
    wantedAbbrev.clear();
    wantedIso.clear();
    wantedLanguage.clear();
    wantedCountry.clear();
}

/// Allocates nothing, since an exception must not pass through the system's enumeration.
bool Matches(LCID lcid, LCTYPE type, const std::string& wanted) {
    char value[120];
    return wanted.empty() ||
           (GetLocaleInfoA(lcid, type, value, sizeof value) != 0 && _stricmp(value, wanted.c_str()) == 0);
}

BOOL CALLBACK EnumLocaleProc(LPSTR localeText) {
    critical_locale_data& search = g_LocaleSearch;
    const LCID lcid = HexToLcid(localeText);
    if (!Matches(lcid, LOCALE_SABBREVLANGNAME, search.wantedAbbrev) ||
        !Matches(lcid, LOCALE_SISO639LANGNAME, search.wantedIso) ||
        !Matches(lcid, LOCALE_SENGLANGUAGE, search.wantedLanguage) ||
        !Matches(lcid, LOCALE_SENGCOUNTRY, search.wantedCountry)) {
        return TRUE;
    }
    // Among short names the last match wins; English names must be unique.
    const bool ambiguous = search.result != 0 && search.wantedAbbrev.empty() && search.wantedIso.empty();
    search.result = ambiguous ? 0 : lcid;
    return !ambiguous;
}

}  // namespace

LCID FindLocaleId(const char* name) {
    if (!name) {
        return LOCALE_USER_DEFAULT;
    }
    const std::lock_guard guard(g_LocaleSearch);
    if (const auto cached = g_LocaleIdCache.find(name); cached != g_LocaleIdCache.end()) {
        return cached->second;
    }
    g_LocaleSearch.SetWanted(name);
    EnumSystemLocalesA(EnumLocaleProc, LCID_INSTALLED);
    return g_LocaleIdCache[name] = g_LocaleSearch.result;
}

LCID HexToLcid(const char* text) {
    return std::strtoul(text, nullptr, 16);
}

std::string GetLocaleLanguageName(LCID lcid, bool iso639, bool throwOnError) {
    std::string name;
    GetLocaleInfoString(lcid, iso639 ? LOCALE_SISO639LANGNAME : LOCALE_SABBREVLANGNAME, name, throwOnError);
    return name;
}

std::uint32_t GetLocaleInfoChar(LCID lcid, LCTYPE type, char* out, bool throwOnError) {
    char value[2];
    if (GetLocaleInfoA(lcid, type, value, sizeof value) == 0) {
        return ReportLastError(throwOnError, kUnit);
    }
    *out = value[0];
    return ERROR_SUCCESS;
}

std::uint32_t GetLocaleInfoNumber(LCID lcid, LCTYPE type, std::uint32_t* out, bool throwOnError) {
    std::uint32_t value = 0;
    if (GetLocaleInfoA(lcid, type | LOCALE_RETURN_NUMBER, reinterpret_cast<char*>(&value), sizeof value) ==
        0) {
        return ReportLastError(throwOnError, kUnit);
    }
    *out = value;
    return ERROR_SUCCESS;
}

std::uint32_t GetLocaleInfoString(LCID lcid, LCTYPE type, std::string& out, bool throwOnError) {
    const int size = GetLocaleInfoA(lcid, type, nullptr, 0);
    std::string value(size, '\0');
    if (size == 0 || GetLocaleInfoA(lcid, type, value.data(), size) == 0) {
        return ReportLastError(throwOnError, kUnit);
    }
    out = value.c_str();
    return ERROR_SUCCESS;
}

}  // namespace qelutils
