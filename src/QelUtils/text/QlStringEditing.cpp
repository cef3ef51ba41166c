/*
 * Trims, counts, searches and replaces in strings, leaving most of the work to the free functions
 * in qelutils. The members that change the string build a new text first and then assign it.
 * Searching and replacing without regard to case go through Searchable, whose upper-case copies
 * serve for finding positions, while the characters kept come from the original. Removal is
 * replacement by an empty text.
 */
#include "QelUtils/text/QlString.h"
#include "QelUtils/text/Replace.h"
#include "QelUtils/text/Search.h"
#include "QelUtils/text/Trim.h"

namespace {

/// Trims by the first piece that removes something, again and again until none does.
qlString& TrimPieces(qlString& text, const std::vector<std::string>& pieces,
                     std::string (*trim)(std::string_view text, std::string_view piece)) {
    // A removal sends the loop back to the first piece. It ends because each restart needs a
    // shorter text. With the pieces "a" and "b", left trimming of "bax" fails on "a", gets "ax"
    // from "b", restarts, gets "x" from "a", and stops after neither piece removes more.
    for (auto piece = pieces.begin(); piece != pieces.end();) {
        const std::size_t before = text.size();
        text = trim(text, *piece);
        piece = text.size() < before ? pieces.begin() : piece + 1;
    }
    return text;
}

}  // namespace

qlString& qlString::TrimLeft(char c) {
    return *this = qelutils::TrimLeft(*this, c);
}

qlString& qlString::TrimRight(char c) {
    return *this = qelutils::TrimRight(*this, c);
}

qlString& qlString::TrimLeft(const std::string& piece) {
    return *this = qelutils::TrimLeftPiece(*this, piece);
}

qlString& qlString::TrimRight(const std::string& piece) {
    return *this = qelutils::TrimRightPiece(*this, piece);
}

qlString& qlString::TrimLeft(const std::vector<std::string>& pieces) {
    return TrimPieces(*this, pieces, qelutils::TrimLeftPiece);
}

qlString& qlString::TrimRight(const std::vector<std::string>& pieces) {
    return TrimPieces(*this, pieces, qelutils::TrimRightPiece);
}

qlString& qlString::TrimLeftAnyOf(std::string_view set) {
    return *this = qelutils::TrimLeft(*this, set);
}

qlString& qlString::TrimRightAnyOf(std::string_view set) {
    return *this = qelutils::TrimRight(*this, set);
}

qlString& qlString::TrimAnyOf(std::string_view set) {
    return *this = qelutils::Trim(*this, set);
}

std::int32_t qlString::Count(std::string_view text, char c) {
    return static_cast<std::int32_t>(qelutils::CountChar(text, c));
}

std::int32_t qlString::Count(std::string_view text, std::string_view piece) {
    return static_cast<std::int32_t>(qelutils::CountString(text, piece));
}

std::string qlString::Searchable(const std::string& text, bool caseInsensitive) const {
    // UpperCopy cuts npos to the length, so the whole text is converted.
    return caseInsensitive ? UpperCopy(text, 0, npos, GetLocale()) : text;
}

std::size_t qlString::Find(const std::string& what, std::size_t pos, bool caseInsensitive) const {
    // A position in the upper-case copy is valid in this string too, as both have the same length:
    // "aB" in "xAb" is looked up as "AB" in "XAB" and found at 1.
    return caseInsensitive ? Searchable(*this, true).find(Searchable(what, true), pos) : find(what, pos);
}

std::size_t qlString::RFind(const std::string& what, std::size_t pos, bool caseInsensitive) const {
    // For std::string::rfind, `pos` is the highest start allowed, not the end of a range, so a
    // match may run past it: "abc" in "abcabc" with pos 3 is found at 3.
    return caseInsensitive ? Searchable(*this, true).rfind(Searchable(what, true), pos) : rfind(what, pos);
}

std::size_t qlString::FindWord(std::string_view what, std::size_t pos, std::size_t count) const {
    return qelutils::FindWord(*this, what, pos, count);
}

std::size_t qlString::RFindWord(std::string_view what, std::size_t pos, std::size_t count) const {
    return qelutils::FindWordReverse(*this, what, pos, count);
}

qlString& qlString::Replace(const std::string& from, const std::string& to, std::size_t pos, std::size_t size,
                            bool caseInsensitive) {
    // The result is complete before the assignment starts, so `from` and `to` may refer to this
    // very string.
    return *this = Replaced(from, to, pos, size, caseInsensitive).Text();
}

qlString qlString::Replaced(const std::string& from, const std::string& to, std::size_t pos, std::size_t size,
                            bool caseInsensitive) const {
    // The upper-case temporaries live until the full expression ends, which covers the views that
    // ReplaceFound takes of them. Ignoring case, "cat" to "dog" in "Cat cAT" searches "CAT CAT",
    // hits 0 and 4, and gives "dog dog"; `to` goes in with its case unchanged.
    return {OwnLocale(), qelutils::ReplaceFound(*this, Searchable(*this, caseInsensitive),
                                                Searchable(from, caseInsensitive), to, pos, size)};
}

qlString qlString::ReplaceCopy(const std::string& from, const std::string& to, std::size_t pos,
                               std::size_t size, bool caseInsensitive) const {
    return qlString(*this).Replaced(from, to, pos, size, caseInsensitive);
}

qlString& qlString::Remove(const std::string& what, std::size_t pos, std::size_t size) {
    // An empty `what` changes nothing and raises nothing, even for a position beyond the end,
    // because ReplaceFound returns before its range check.
    return Replace(what, "", pos, size, /*caseInsensitive=*/false);
}

qlString qlString::RemoveCopy(const std::string& what, std::size_t pos, std::size_t size) const {
    return ReplaceCopy(what, "", pos, size, /*caseInsensitive=*/false);
}

qlString& qlString::ReplaceReverse(const std::string& from, const std::string& to, std::size_t pos,
                                   std::size_t size, bool caseInsensitive) {
    return *this = ReplacedReverse(from, to, pos, size, caseInsensitive).Text();
}

qlString qlString::ReplacedReverse(const std::string& from, const std::string& to, std::size_t pos,
                                   std::size_t size, bool caseInsensitive) const {
    // Here `pos` is the end of the range, and matches are taken from the right. This matters when
    // they overlap: "aa" to "b" turns "aaa" into "ab", where Replaced gives "ba".
    return {OwnLocale(), qelutils::ReplaceFoundReverse(*this, Searchable(*this, caseInsensitive),
                                                       Searchable(from, caseInsensitive), to, pos, size)};
}

qlString qlString::ReplaceReverseCopy(const std::string& from, const std::string& to, std::size_t pos,
                                      std::size_t size, bool caseInsensitive) const {
    return qlString(*this).ReplacedReverse(from, to, pos, size, caseInsensitive);
}

qlString& qlString::RemoveReverse(const std::string& what, std::size_t pos, std::size_t size) {
    return ReplaceReverse(what, "", pos, size, /*caseInsensitive=*/false);
}

qlString qlString::RemoveReverseCopy(const std::string& what, std::size_t pos, std::size_t size) const {
    return ReplaceReverseCopy(what, "", pos, size, /*caseInsensitive=*/false);
}

std::string qlString::ReplacedReverse(const std::string& text, const std::string& from, const std::string& to,
                                      std::size_t pos, std::size_t size) {
    // The text serves as its own searched copy, so case counts and no locale is needed.
    return qelutils::ReplaceFoundReverse(text, text, from, to, pos, size);
}
