#pragma once

#include <cstdint>
#include <locale>
#include <string>
#include <string_view>
#include <vector>

#include "QelUtils/text/Ranges.h"

// Tests and searches by character class. The `classifier` locale decides what belongs to a class; without
// one, the C run time does. A mask that is no CharClass raises code 13.

namespace qelutils {

/// The masks. They are the library's own, and differ from those of std::ctype_base.
enum CharClass : std::uint32_t {
    kClassSpace = 1,
    kClassPrint = 2,
    kClassCntrl = 4,
    kClassUpper = 8,
    kClassLower = 16,
    kClassAlpha = 32,
    kClassDigit = 64,
    kClassAlnum = kClassAlpha | kClassDigit,
    kClassPunct = 128,
    kClassGraph = kClassAlnum | kClassPunct,
    kClassXdigit = 256,
};

using CharClassTest = int (*)(int);

/// The C run time's test for a class, such as `isdigit`; null for any other mask.
CharClassTest CharClassFunction(std::uint32_t mask);

/// Whether the range is not empty and all its characters belong to the class.
bool IsAllOfClass(std::uint32_t mask, std::string_view text, std::size_t pos = 0, std::size_t count = npos,
                  const std::locale* classifier = nullptr);
bool IsAllDigits(std::string_view text, std::size_t pos = 0, std::size_t count = npos,
                 const std::locale* classifier = nullptr);
bool IsAllPunct(std::string_view text, std::size_t pos = 0, std::size_t count = npos,
                const std::locale* classifier = nullptr);
bool IsAllSpace(std::string_view text, std::size_t pos = 0, std::size_t count = npos,
                const std::locale* classifier = nullptr);

/// Whether each character of the range belongs to one of the classes. An empty range gives true here.
bool IsAllOfAnyClass(const std::vector<std::uint32_t>& masks, std::string_view text, std::size_t pos = 0,
                     std::size_t count = npos, const std::locale* classifier = nullptr);

/// The position of the range's first character that is in the class or, without `inClass`, outside it. When
/// there is none: the end of the range, or npos where that is the end of the text. `runLength`, unless null,
/// receives how many such characters follow one another from there within the range.
std::size_t FindClass(std::string_view text, std::uint32_t mask, std::size_t pos = 0,
                      std::size_t count = npos, const std::locale* classifier = nullptr, bool inClass = true,
                      std::size_t* runLength = nullptr);
/// The same for the union of several classes.
std::size_t FindAnyClass(std::string_view text, const std::vector<std::uint32_t>& masks, std::size_t pos = 0,
                         std::size_t count = npos, const std::locale* classifier = nullptr,
                         bool inClass = true, std::size_t* runLength = nullptr);

/// Appends the runs of the class within the range to `*out`, or with `clearFirst` makes them its contents.
void SplitByClass(std::string_view text, std::vector<std::string>* out, std::uint32_t mask,
                  std::size_t pos = 0, std::size_t count = npos, const std::locale* classifier = nullptr,
                  bool clearFirst = false);

}  // namespace qelutils
