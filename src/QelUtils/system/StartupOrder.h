#pragma once

namespace qelutils {

/// The order in which the process-wide objects are built at load; at unload they go in reverse. C++ orders
/// them only within a source file, so each names its place here:
///
///     [[gnu::init_priority(kStartLocaleSearch)]] critical_locale_data g_LocaleSearch;
///
/// None of them asks the system anything while it is built.
enum StartupOrder {
    kStartDefaultErrorText = 1000,
    kStartSharedArrayRegistry,
    kStartHandlers,
    kStartNumberPunctuation,
    kStartResourceTexts,
    kStartLocaleSearch,
    kStartDateLocales,
    kStartDatePictures,
    kStartLocaleSwitch,
};

}  // namespace qelutils
