#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace qelutils {

/// The installed locale that a name denotes, in any letter case: a three-letter abbreviation ("DEU"), a
/// two-letter ISO 639 name ("de") or English names ("German_Germany.1252"). Gives 0 when none matches, or
/// when several match English names, and the user's default locale for a null name. Results are cached.
LCID FindLocaleId(const char* name);

/// A locale identifier from the hexadecimal text by which the system enumerates it.
LCID HexToLcid(const char* text);

/// A locale's ISO 639 or three-letter language name. A failure raises QelExceptSys or gives the empty text.
std::string GetLocaleLanguageName(LCID lcid, bool iso639, bool throwOnError);

/// These read one setting of a locale into `out` and return 0. A failure leaves `out` as it was, and raises
/// QelExceptSys or returns the Win32 error.
std::uint32_t GetLocaleInfoChar(LCID lcid, LCTYPE type, char* out, bool throwOnError);
std::uint32_t GetLocaleInfoNumber(LCID lcid, LCTYPE type, std::uint32_t* out, bool throwOnError);
std::uint32_t GetLocaleInfoString(LCID lcid, LCTYPE type, std::string& out, bool throwOnError);

}  // namespace qelutils
