// Gives this test program locale settings that no installed locale has. Changing the user's real ones would
// disturb the programs that run alongside, and these can change them in turn.

#include <windows.h>

#include <cstring>
#include <utility>

/// The entry of the program's import table through which it calls GetLocaleInfoA.
extern decltype(&GetLocaleInfoA) importedGetLocaleInfo asm("__imp__GetLocaleInfoA@16");

namespace {

const struct {
    WORD language;
    LCTYPE type;
    const char* value;
} kSettings[] = {
    {LANG_ROMANIAN, LOCALE_SDECIMAL, ","},
    {LANG_ROMANIAN, LOCALE_SMONDECIMALSEP, ";"},
    {LANG_DUTCH, LOCALE_STHOUSAND, "too long"},
};

int WINAPI GetTestLocaleInfo(LCID lcid, LCTYPE type, char* out, int size);

const auto kGetRealLocaleInfo = std::exchange(importedGetLocaleInfo, GetTestLocaleInfo);

int WINAPI GetTestLocaleInfo(LCID lcid, LCTYPE type, char* out, int size) {
    for (const auto& setting : kSettings) {
        if (setting.language == PRIMARYLANGID(lcid) && setting.type == type) {
            const int needed = static_cast<int>(std::strlen(setting.value)) + 1;
            if (size < needed) {
                SetLastError(ERROR_INSUFFICIENT_BUFFER);
                return 0;
            }
            std::memcpy(out, setting.value, needed);
            return needed;
        }
    }
    return kGetRealLocaleInfo(lcid, type, out, size);
}

}  // namespace
