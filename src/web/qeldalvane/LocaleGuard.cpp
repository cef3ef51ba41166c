/*
 * Counts the living guards under one lock, together with the name of the locale that the last of
 * them restores.
 */
#include "web/qeldalvane/LocaleGuard.h"

#include <clocale>
#include <mutex>
#include <string>
#include <string_view>

#include "QelUtils/system/CriticalSection.h"
#include "QelUtils/system/StartupOrder.h"

namespace {

struct LocaleSwitch : qelutils::critical_base_data {
    int guards = 0;
    std::string saved;  ///< The locale to restore; empty when it was "C" anyway.
};

[[gnu::init_priority(qelutils::kStartLocaleSwitch)]] LocaleSwitch g_LocaleSwitch;

}  // namespace

LocaleGuard::LocaleGuard() {
    const std::lock_guard lock(g_LocaleSwitch);
    if (g_LocaleSwitch.guards == 0) {
        const char* current = std::setlocale(LC_ALL, nullptr);
        if (current && current != std::string_view("C")) {
            // Copied before the switch, because the next setlocale call may overwrite the text
            // that `current` points to.
            g_LocaleSwitch.saved = current;
            std::setlocale(LC_ALL, "C");
        }
    }
    ++g_LocaleSwitch.guards;
}

LocaleGuard::~LocaleGuard() {
    const std::lock_guard lock(g_LocaleSwitch);
    // With two guards alive, the first to go takes the count from 2 to 1 and changes nothing; the
    // second restores.
    if (--g_LocaleSwitch.guards == 0 && !g_LocaleSwitch.saved.empty()) {
        std::setlocale(LC_ALL, g_LocaleSwitch.saved.c_str());
        g_LocaleSwitch.saved.clear();
    }
}
