/*
 * Tests, searches and splits text by character class. The range operations let CheckRange settle
 * the range, build a CharSet from the masks and have its Scan walk the characters; the answer
 * follows from where the scan stops. CharSet resolves its masks through LookUpClass on
 * construction, so an unknown mask raises before a character is looked at. The single-class forms
 * pass their mask on as a list of one.
 */
#include "QelUtils/text/CharClasses.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "QelUtils/errors/Raise.h"

namespace qelutils {
namespace {

// Pairs a mask with its two equivalents, so that a CharSet can put the same question to the C run
// time or to a locale's facet.
struct KnownClass {
    CharClass mask;
    CharClassTest runTimeTest;
    std::ctype_base::mask facetMask;
};

const KnownClass* LookUpClass(std::uint32_t mask) {
    using Facet = std::ctype_base;
    static const KnownClass kClasses[] = {
        {kClassSpace, std::isspace, Facet::space},    {kClassPrint, std::isprint, Facet::print},
        {kClassCntrl, std::iscntrl, Facet::cntrl},    {kClassUpper, std::isupper, Facet::upper},
        {kClassLower, std::islower, Facet::lower},    {kClassAlpha, std::isalpha, Facet::alpha},
        {kClassDigit, std::isdigit, Facet::digit},    {kClassAlnum, std::isalnum, Facet::alnum},
        {kClassPunct, std::ispunct, Facet::punct},    {kClassGraph, std::isgraph, Facet::graph},
        {kClassXdigit, std::isxdigit, Facet::xdigit},
    };
    // The mask must equal an entry as a whole. kClassAlnum, 32 | 64 = 96, has its own entry, but
    // kClassSpace | kClassDigit = 65 has none and gives null; such a union is asked for with a
    // list of masks.
    const KnownClass* found = std::ranges::find(kClasses, mask, &KnownClass::mask);
    return found == std::end(kClasses) ? nullptr : found;
}

/// The characters that belong to at least one of some classes.
class CharSet {
public:
    // The facet stays the property of the locale, so the set must not outlive `classifier`.
    CharSet(const std::vector<std::uint32_t>& masks, const std::locale* classifier)
        : facet(classifier ? &std::use_facet<std::ctype<char>>(*classifier) : nullptr) {
        for (const std::uint32_t mask : masks) {
            const KnownClass* known = LookUpClass(mask);
            if (!known) {
                throw QelExceptBaseArg(kErrInvalidParameter, Here("QelUtils"), StrVector("mask") << mask);
            }
            classes.push_back(known);
        }
    }

    /// The first position from `pos` on whose character is in the set, or outside it; else `end`.
    std::size_t Scan(std::string_view text, std::size_t pos, std::size_t end, bool inSet) const {
        // The bound is tested first, so the character at `end` is never read, and an empty range
        // gives `end` at once.
        while (pos < end && Contains(text[pos]) != inSet) {
            ++pos;
        }
        return pos;
    }

private:
    bool Contains(char c) const {
        return std::ranges::any_of(classes, [&](const KnownClass* known) {
            // The C tests are undefined for negative values other than EOF, and a plain char above
            // 0x7F can be negative, hence the cast.
            return facet ? facet->is(known->facetMask, c)
                         : known->runTimeTest(static_cast<unsigned char>(c)) != 0;
        });
    }

    const std::ctype<char>* facet;
    std::vector<const KnownClass*> classes;
};

}  // namespace

CharClassTest CharClassFunction(std::uint32_t mask) {
    const KnownClass* known = LookUpClass(mask);
    return known ? known->runTimeTest : nullptr;
}

bool IsAllOfClass(std::uint32_t mask, std::string_view text, std::size_t pos, std::size_t count,
                  const std::locale* classifier) {
    CheckRange(text, pos, &count);
    // The scan runs before the test for emptiness, so an unknown mask raises even for an empty
    // range.
    return IsAllOfAnyClass({mask}, text, pos, count, classifier) && count != 0;
}

bool IsAllDigits(std::string_view text, std::size_t pos, std::size_t count, const std::locale* classifier) {
    return IsAllOfClass(kClassDigit, text, pos, count, classifier);
}

bool IsAllPunct(std::string_view text, std::size_t pos, std::size_t count, const std::locale* classifier) {
    return IsAllOfClass(kClassPunct, text, pos, count, classifier);
}

bool IsAllSpace(std::string_view text, std::size_t pos, std::size_t count, const std::locale* classifier) {
    return IsAllOfClass(kClassSpace, text, pos, count, classifier);
}

bool IsAllOfAnyClass(const std::vector<std::uint32_t>& masks, std::string_view text, std::size_t pos,
                     std::size_t count, const std::locale* classifier) {
    CheckRange(text, pos, &count);
    const std::size_t end = pos + count;
    // Looks for the first character outside the set; arriving at `end` means that there is none.
    return CharSet(masks, classifier).Scan(text, pos, end, /*inSet=*/false) == end;
}

std::size_t FindClass(std::string_view text, std::uint32_t mask, std::size_t pos, std::size_t count,
                      const std::locale* classifier, bool inClass, std::size_t* runLength) {
    return FindAnyClass(text, {mask}, pos, count, classifier, inClass, runLength);
}

std::size_t FindAnyClass(std::string_view text, const std::vector<std::uint32_t>& masks, std::size_t pos,
                         std::size_t count, const std::locale* classifier, bool inClass,
                         std::size_t* runLength) {
    CheckRange(text, pos, &count);
    const std::size_t end = pos + count;
    const CharSet set(masks, classifier);
    const std::size_t found = set.Scan(text, pos, end, inClass);
    if (runLength) {
        *runLength = set.Scan(text, found, end, !inClass) - found;
    }
    // In "abc", a search for a digit with count 2 gives 2, the end of the range, but with count 3
    // it gives npos.
    return found == text.size() ? npos : found;
}

void SplitByClass(std::string_view text, std::vector<std::string>* out, std::uint32_t mask, std::size_t pos,
                  std::size_t count, const std::locale* classifier, bool clearFirst) {
    CheckRange(text, pos, &count);
    const std::size_t end = pos + count;
    const CharSet set({mask}, classifier);
    // Gathered apart, since `text` may be an element of `*out`.
    std::vector<std::string> runs;
    // Each round finds the start of a run, then moves `pos` to its end. For digits in "a12b3" the
    // runs are 1 to 3 and 4 to 5, giving "12" and "3"; the next scan starts at `end` and stops the
    // loop.
    for (std::size_t start; (start = set.Scan(text, pos, end, /*inSet=*/true)) != end;) {
        pos = set.Scan(text, start, end, /*inSet=*/false);
        runs.emplace_back(text.substr(start, pos - start));
    }
    if (clearFirst) {
        out->clear();
    }
    std::ranges::move(runs, std::back_inserter(*out));
}

}  // namespace qelutils
