#pragma once

#include <cstdint>

namespace qelDate {

/// Reads the parts that a format names, unchecked, and leaves the others as they are.
///
/// "%Y" takes four digits and "%y", "%m", "%d", "%H", "%M" and "%S" two; with a "#" they take up to as many.
/// Two digits are a year from 1936 to 2035. Any other conversion skips one character, and literal text as
/// many as it has, without comparing them. `end`, unless null, receives the position after the last
/// conversion.
///
/// A text that does not fit gives false, with the parts before the misfit stored. Only a null text (kErrDate)
/// or a null format (kErrPicture) raises with `throwOnError`.
bool ParseDateTime(const char* text, const char* format, std::uint16_t* year, std::uint16_t* month,
                   std::uint16_t* day, std::uint16_t* hour, std::uint16_t* minute, std::uint16_t* second,
                   bool throwOnError, const char** end);

/// The same, dropping the time.
bool ParseDate(const char* text, const char* format, std::uint16_t& year, std::uint16_t& month,
               std::uint16_t& day, bool throwOnError, const char** end);

/// Reads `width` digits, or with `variable` up to as many, none being 0, and stores the position after them.
/// It fails for more than ten digits and for a number beyond 16 bits.
bool ReadNumber(const char* source, const char** next, std::uint32_t width, std::uint16_t* out,
                bool variable);

/// The digits with which a text starts, at most `width`.
std::uint32_t CountDigits(const char* text, std::uint32_t width);
bool AllDigits(const char* text, std::uint32_t width);

}  // namespace qelDate
