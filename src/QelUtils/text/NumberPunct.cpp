#include "QelUtils/text/NumberPunct.h"

#include <map>
#include <mutex>

#include "QelUtils/system/CriticalSection.h"
#include "QelUtils/system/Locales.h"
#include "QelUtils/system/StartupOrder.h"

namespace qelutils {
namespace {

constexpr const char* kBuiltInLocale = "C";

/// Entries are only ever added, so their addresses may be used without the lock.
[[gnu::init_priority(kStartNumberPunctuation)]] std::map<std::string, NumberPunct> g_NumberPunctCache;
[[gnu::init_priority(kStartNumberPunctuation)]] critical_base_data g_NumberPunctLock;

/// Stops at the first setting that cannot be read, and tells whether all were.
bool ReadSettings(LCID lcid, NumberPunct& punct, bool throwOnError) {
    const auto character = [=](LCTYPE type, char& out) {
        return GetLocaleInfoChar(lcid, type, &out, throwOnError) == ERROR_SUCCESS;
    };
    const auto text = [=](LCTYPE type, std::string& out) {
        return GetLocaleInfoString(lcid, type, out, throwOnError) == ERROR_SUCCESS;
    };
    return character(LOCALE_SDECIMAL, punct.number.decimalPoint) &&
           character(LOCALE_STHOUSAND, punct.number.thousandsSep) &&
           text(LOCALE_SGROUPING, punct.number.grouping) &&
           character(LOCALE_SMONDECIMALSEP, punct.money.decimalPoint) &&
           character(LOCALE_SMONTHOUSANDSEP, punct.money.thousandsSep) &&
           text(LOCALE_SMONGROUPING, punct.money.grouping) &&
           text(LOCALE_SPOSITIVESIGN, punct.positiveSign) && text(LOCALE_SNEGATIVESIGN, punct.negativeSign);
}

/// Null when no installed locale has this name.
const NumberPunct* FindOrRead(const std::string& name, bool throwOnError) {
    const std::lock_guard guard(g_NumberPunctLock);
    if (const auto cached = g_NumberPunctCache.find(name); cached != g_NumberPunctCache.end()) {
        return &cached->second;
    }
    NumberPunct punct;
    SetDefaultNumberPunct(punct, kBothHalves);
    if (name != kBuiltInLocale) {
        const LCID lcid = FindLocaleId(name.c_str());
        if (lcid == 0) {
            return nullptr;
        }
        ReadSettings(lcid, punct, throwOnError);
    }
    return &g_NumberPunctCache.emplace(name, std::move(punct)).first->second;
}

}  // namespace

void SetDefaultNumberPunct(NumberPunctPart& part) {
    part = {.decimalPoint = '.', .thousandsSep = ',', .grouping = "3"};
}

void SetDefaultNumberPunct(NumberPunct& punct, int which) {
    if (which != kMoneyHalf) {
        SetDefaultNumberPunct(punct.number);
        punct.trueName = "true";
        punct.falseName = "false";
    }
    if (which != kNumberHalf) {
        SetDefaultNumberPunct(punct.money);
        punct.positiveSign.clear();
        punct.negativeSign = "-";
    }
}

const NumberPunct* GetNumberPunct(const char* localeName, bool throwOnError) {
    if (const NumberPunct* named = localeName ? FindOrRead(localeName, throwOnError) : nullptr) {
        return named;
    }
    std::string language;
    DefaultLocaleLanguageName(language, /*userDefault=*/true, /*iso639=*/false, /*throwOnError=*/false);
    const NumberPunct* users = FindOrRead(language, throwOnError);
    return users ? users : FindOrRead(kBuiltInLocale, throwOnError);
}

const NumberPunct* NumberPunctOf(const std::locale* locale, const char* localeName) {
    const bool named = localeName && *localeName != '\0';
    const std::locale chosen = locale ? *locale : named ? std::locale(localeName) : std::locale();
    return GetNumberPunct(chosen.name().c_str(), /*throwOnError=*/false);
}

std::string& DefaultLocaleLanguageName(std::string& out, bool userDefault, bool iso639, bool throwOnError) {
    const LCID lcid = userDefault ? LOCALE_USER_DEFAULT : LOCALE_SYSTEM_DEFAULT;
    return out = GetLocaleLanguageName(lcid, iso639, throwOnError);
}

}  // namespace qelutils
