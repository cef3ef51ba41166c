#pragma once

#include <windows.h>

#include <string>
#include <string_view>

/// A text in the system code page, whichever that is, so that tests can spell Romanian letters.
inline std::string Ansi(std::wstring_view text) {
    const int length = static_cast<int>(text.size());
    std::string ansi(WideCharToMultiByte(CP_ACP, 0, text.data(), length, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), length, ansi.data(), static_cast<int>(ansi.size()), nullptr,
                        nullptr);
    return ansi;
}
