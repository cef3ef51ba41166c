#pragma once

#include <cstdint>
#include <string>

// Texts for the error numbers of Windows and of the C run time.

namespace qelutils {

/// The outcome of a look-up in the system's message table.
struct SystemMessage {
    std::string text;               ///< With its closing line break; empty when the system has none.
    std::uint32_t lookupError = 0;  ///< Why there is no text.
};

/// The system's message for an error in one language; 0 lets the system choose the language.
SystemMessage AskSystemMessage(std::uint32_t error, std::uint16_t language);

/// The system's message for an error, in the named locale's language (empty: the default) if it has that.
SystemMessage FindSystemMessage(std::uint32_t error, const std::string& localeName);

/// The last resort, when the system describes neither an error nor the failure to describe it.
std::string NoSystemMessageText(std::uint32_t error, std::uint32_t lookupError);

/// The system's message for an error or, failing that, a text that names the number. Never empty.
std::string SystemErrorText(std::uint32_t error, const std::string& localeName);

/// The text of an errno value: from the host program's string table, or else in English.
std::string ErrnoText(int errnoValue);
/// The text of the calling thread's errno, which is also stored in `errnoOut` unless that is null.
std::string ErrnoText(int* errnoOut);

}  // namespace qelutils
