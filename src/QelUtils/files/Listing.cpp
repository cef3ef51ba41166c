#include "QelUtils/files/Listing.h"

#include "QelUtils/files/Paths.h"
#include "QelUtils/files/Search.h"

namespace qelutils {
namespace {

enum Kinds { kFiles = 1, kDirectories = 2 };

/// Appends the matches of the wanted kinds in one directory, and tells whether anything matched at all.
bool AppendMatches(const std::string& dir, const std::string& pattern, int kinds,
                   std::deque<FileEntry>* out) {
    if (dir.empty()) {
        return false;
    }
    const std::string prefix = IncludeTrailingBackslash(dir);
    const auto matches = FindMatches(prefix + pattern);
    for (const WIN32_FIND_DATAA& match : matches) {
        const Kinds kind = (match.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? kDirectories : kFiles;
        if ((kinds & kind) && IsNotDotName(match.cFileName)) {
            out->push_back(MakeFileEntry(prefix, &match));
        }
    }
    return !matches.empty();
}

void AppendPaths(const std::deque<FileEntry>& entries, std::deque<std::string>* out) {
    for (const FileEntry& entry : entries) {
        out->push_back(entry.path);
    }
}

}  // namespace

bool IsNotDotName(const std::string& name) {
    const std::string last = ExtractFileName(name, true);
    return last != "." && last != "..";
}

bool ListNames(const std::string& pattern, std::deque<std::string>* out) {
    const auto matches = FindMatches(pattern);
    for (const WIN32_FIND_DATAA& match : matches) {
        out->emplace_back(match.cFileName);
    }
    return !matches.empty();
}

bool ListEntries(const std::string& dir, const std::string& pattern, std::deque<FileEntry>* out,
                 bool recursive, bool includeDirectories) {
    const int kinds = includeDirectories ? kFiles | kDirectories : kFiles;
    bool found = AppendMatches(dir, pattern, kinds, out) && !out->empty();
    if (recursive) {
        std::deque<FileEntry> subdirectories;
        ListSubdirectories(dir, kAllNames, &subdirectories);
        for (const FileEntry& subdirectory : subdirectories) {
            found |= ListEntries(subdirectory.path, pattern, out, recursive, includeDirectories);
        }
    }
    return found;
}

bool ListFiles(const std::string& dir, const std::string& pattern, std::deque<FileEntry>* out,
               bool recursive) {
    return ListEntries(dir, pattern, out, recursive, false);
}

bool ListFilePaths(const std::string& dir, const std::string& pattern, std::deque<std::string>* out,
                   bool recursive) {
    std::deque<FileEntry> entries;
    const bool found = ListFiles(dir, pattern, &entries, recursive);
    AppendPaths(entries, out);
    return found;
}

bool ListSubdirectories(const std::string& dir, const std::string& pattern, std::deque<FileEntry>* out) {
    return AppendMatches(dir, pattern, kDirectories, out);
}

bool ListSubdirectoryPaths(const std::string& dir, const std::string& pattern, std::deque<std::string>* out) {
    std::deque<FileEntry> entries;
    const bool found = ListSubdirectories(dir, pattern, &entries);
    AppendPaths(entries, out);
    return found;
}

qlLongLong SumEntrySizes(const std::deque<FileEntry>& entries) {
    qlLongLong sum;
    for (const FileEntry& entry : entries) {
        sum += entry.size;
    }
    return sum;
}

qlLongLong GetDirectorySize(const std::string& dir, bool recursive) {
    std::deque<FileEntry> files;
    ListFiles(dir, kAllNames, &files, recursive);
    return SumEntrySizes(files);
}

}  // namespace qelutils
