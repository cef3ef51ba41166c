#pragma once

#include <locale>
#include <string>

namespace qelutils {

struct NumberPunctPart {
    char decimalPoint = '\0';
    char thousandsSep = '\0';
    /// The sizes of the digit groups as Windows writes them, such as "3;0".
    std::string grouping;
};

/// How a locale writes numbers and amounts of money.
struct NumberPunct {
    NumberPunctPart number;
    NumberPunctPart money;
    std::string trueName;
    std::string falseName;
    std::string positiveSign;
    std::string negativeSign;
};

/// The halves of a NumberPunct: `number` with the truth names, and `money` with the signs.
enum NumberPunctHalf { kNumberHalf, kMoneyHalf, kBothHalves };

/// Set the built-in values, those of the locale "C". Any `which` but the two halves means both.
void SetDefaultNumberPunct(NumberPunctPart& part);
void SetDefaultNumberPunct(NumberPunct& punct, int which);

/// The record of a locale, named as for FindLocaleId, or "C". A null or unknown name gives that of the user's
/// language, failing which that of "C". The record is never null, never changes, and lives until unload.
///
/// A setting that cannot be read raises QelExceptSys, or leaves it and the later ones at the built-in values.
const NumberPunct* GetNumberPunct(const char* localeName, bool throwOnError);

/// The record of a standard locale: `locale`, else the one named `localeName`, else the global one. A name
/// that the standard library does not know raises std::runtime_error.
const NumberPunct* NumberPunctOf(const std::locale* locale, const char* localeName = "");

/// Stores GetLocaleLanguageName of the user's or the system's default locale in `out`, and returns `out`.
std::string& DefaultLocaleLanguageName(std::string& out, bool userDefault, bool iso639, bool throwOnError);

}  // namespace qelutils
