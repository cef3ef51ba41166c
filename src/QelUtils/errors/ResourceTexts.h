#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <string>

// Texts from string-table resources, in the system code page. A null module or an empty module name means the
// host program. `stripAmpersands` drops the "&" that marks a menu's access key, and makes "&&" one "&".

namespace qelutils {

/// Texts by string-table id and then by upper-case language name.
using ResourceTextMap = std::map<std::uint32_t, std::map<std::string, std::string>>;

/// Sets texts that take precedence over the string tables, and the language to fall back on among them.
/// Call it before other threads use the library.
void SetResourceTexts(const std::string& defaultLanguage, const ResourceTextMap& texts);

/// The name that SetResourceTexts gave, or else the three-letter name of the user's language.
const std::string& DefaultLanguageName();

/// Loads one text into `out` and returns 0, or returns the Win32 error. A failure leaves `out` as it was, and
/// so does an empty entry in a block that exists, which is no error.
std::uint32_t LoadStringText(std::uint32_t id, HMODULE module, std::string* out, bool stripAmpersands);

/// The same, but looks among the texts of SetResourceTexts first and in the host program last.
std::uint32_t LoadResText(std::uint32_t id, HMODULE module, std::string* out, bool stripAmpersands,
                          const std::string& language);

/// The text that LoadResText finds. A failure raises QelExceptSys or gives the empty text.
std::string LoadResString(std::uint32_t id, HMODULE module, bool throwOnError, bool stripAmpersands,
                          const std::string& language);
std::string LoadResString(std::uint32_t id, const std::string& moduleName, bool throwOnError,
                          bool stripAmpersands, const std::string& language);
std::string LoadResString(std::uint32_t id, const std::string& language, bool stripAmpersands,
                          bool throwOnError);

/// The same, but a failure that is not raised gives `defaultText`, or describes itself when that is empty.
std::string LoadResString(std::uint32_t id, const std::string& defaultText, HMODULE module, bool throwOnError,
                          bool stripAmpersands, const std::string& language);
std::string LoadResString(std::uint32_t id, const std::string& defaultText, const std::string& moduleName,
                          bool throwOnError, bool stripAmpersands, const std::string& language);
std::string LoadResString(std::uint32_t id, const std::string& defaultText, const std::string& language,
                          bool stripAmpersands, bool throwOnError);

}  // namespace qelutils
