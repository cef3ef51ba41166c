#include "QelUtils/files/Search.h"

#include <algorithm>

#include "QelUtils/files/Paths.h"
#include "QelUtils/system/UniqueHandle.h"

namespace qelutils {
namespace {

/// A root is an entry of no directory, so no search reports it.
std::optional<WIN32_FIND_DATAA> DescribeRoot(const std::string& root) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(IncludeTrailingBackslash(root).c_str(), GetFileExInfoStandard, &data)) {
        return std::nullopt;
    }
    WIN32_FIND_DATAA found = {};
    found.dwFileAttributes = data.dwFileAttributes;
    found.ftCreationTime = data.ftCreationTime;
    found.ftLastAccessTime = data.ftLastAccessTime;
    found.ftLastWriteTime = data.ftLastWriteTime;
    return found;
}

}  // namespace

bool IsRoot(const std::string& path) {
    constexpr int kBackslashesOfDrive = 1;
    constexpr int kBackslashesOfShare = 4;
    const std::string full = GetFullPath(IncludeTrailingBackslash(path), false);
    return std::ranges::count(full, '\\') ==
           (full.starts_with("\\\\") ? kBackslashesOfShare : kBackslashesOfDrive);
}

std::optional<WIN32_FIND_DATAA> FindFirstMatch(const std::string& path) {
    if (IsRoot(path)) {
        return DescribeRoot(path);
    }
    WIN32_FIND_DATAA found;
    const UniqueFindHandle search(FindFirstFileA(ExcludeTrailingBackslash(path).c_str(), &found));
    return search ? std::optional(found) : std::nullopt;
}

std::vector<WIN32_FIND_DATAA> FindMatches(const std::string& pattern) {
    std::vector<WIN32_FIND_DATAA> matches;
    WIN32_FIND_DATAA found;
    if (const UniqueFindHandle search{FindFirstFileA(pattern.c_str(), &found)}) {
        do {
            matches.push_back(found);
        } while (FindNextFileA(search.Get(), &found));
    }
    return matches;
}

}  // namespace qelutils
