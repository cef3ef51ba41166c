// Gives this test program locale settings that no installed locale has. Changing the user's real ones would
// disturb the programs that run alongside, and these can change them in turn.

#include <windows.h>

#include <cstring>

#include "support/ImportPatch.h"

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

// Not by name, which would lead back through the patched import.
const auto kGetRealLocaleInfo = reinterpret_cast<decltype(&GetLocaleInfoA)>(
    reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetLocaleInfoA")));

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

const ImportPatch kPatch(GetModuleHandleA(nullptr), "GetLocaleInfoA", GetTestLocaleInfo);

}  // namespace
