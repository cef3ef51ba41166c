#include "QelUtils/files/Deleting.h"

#include <algorithm>

#include "QelUtils/files/Attributes.h"
#include "QelUtils/files/Directories.h"
#include "QelUtils/files/FileErrors.h"
#include "QelUtils/files/Listing.h"
#include "QelUtils/files/Paths.h"
#include "QelUtils/files/Search.h"

namespace qelutils {
namespace {

void ClearReadOnly(const std::string& path) {
    SetAttributes(path, AttrReadOnly, false, false);
}

bool DeleteEntry(const FileEntry& entry, bool force, bool recursive) {
    if (entry.attributes & AttrReadOnly) {
        CheckFileResult(force, kErrFileDelete, entry.path, true);
        ClearReadOnly(entry.path);
    }
    if (entry.attributes & AttrDirectory) {
        return !recursive || RemoveDir(entry.path, recursive, force, true);
    }
    return DeleteFileA(entry.path.c_str());
}

/// Whether no contents stand in the way of removing the directory, after deleting them if that is allowed.
bool ClearForRemoval(const std::string& dir, bool recursive, bool force) {
    if (recursive && IsLink(dir)) {
        return true;
    }
    std::deque<FileEntry> entries;
    return !ListEntries(dir, kAllNames, &entries, false, true) ||
           (recursive && DeleteFiles(dir, kAllNames, force, true));
}

}  // namespace

bool RemoveFile(const std::string& path, bool force, bool throwOnError) {
    const std::string file = ExcludeTrailingBackslash(path);
    if (!PathExists(file, false)) {
        return true;
    }
    if (force) {
        ClearReadOnly(file);
    }
    return CheckFileResult(DeleteFileA(file.c_str()), kErrFileDelete, file, throwOnError);
}

bool DeleteFiles(const std::string& dir, const std::string& pattern, bool force, bool recursive) {
    RequireExists(dir);
    std::deque<FileEntry> entries;
    ListEntries(dir, pattern, &entries, false, true);
    return std::ranges::all_of(entries,
                               [&](const FileEntry& entry) { return DeleteEntry(entry, force, recursive); });
}

bool RemoveDir(const std::string& dir, bool recursive, bool force, bool throwOnError) {
    const std::string path = ExcludeTrailingBackslash(dir);
    const bool cleared = !IsRoot(dir) && ClearForRemoval(path, recursive, force);
    if (cleared && force) {
        ClearReadOnly(path);
    }
    return CheckFileResult(cleared && RemoveDirectoryA(path.c_str()), kErrDirectoryDelete, path,
                           throwOnError);
}

bool DeleteDirectory(const std::string& dir, bool recursive, bool force, bool throwOnError) {
    RequireExists(ExcludeTrailingBackslash(dir));
    return RemoveDir(dir, recursive, force, throwOnError);
}

}  // namespace qelutils
