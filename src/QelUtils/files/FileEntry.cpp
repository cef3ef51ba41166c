#include "QelUtils/files/FileEntry.h"

#include "QelUtils/files/Attributes.h"
#include "QelUtils/files/FileErrors.h"
#include "QelUtils/files/Paths.h"
#include "QelUtils/files/Search.h"

FileEntry& FileEntry::operator=(const FileEntry& other) {
    name = other.name;
    path = other.path;
    modified = other.modified;
    created = other.created;
    accessed = other.accessed;
    size = other.size;
    attributes = other.attributes;
    return *this;
}

namespace qelutils {
namespace {

// File times and date-times both count in UTC. A detour through Windows' local file times would apply today's
// daylight offset to every date.
constexpr bool kLocal = false;

}  // namespace

FileEntry MakeFileEntry(const std::string& dir, const WIN32_FIND_DATAA* found) {
    FileEntry entry;
    entry.name = found->cFileName;
    entry.path = dir + entry.name;
    entry.modified = FileTimeToDateTime(&found->ftLastWriteTime);
    entry.created = FileTimeToDateTime(&found->ftCreationTime);
    entry.accessed = FileTimeToDateTime(&found->ftLastAccessTime);
    entry.size = qlLongLong(found->nFileSizeLow, found->nFileSizeHigh);
    entry.attributes = AttributesFromWin(found->dwFileAttributes);
    return entry;
}

bool GetFileEntry(const std::string& path, FileEntry& entry) {
    const auto found = FindFirstMatch(path);
    if (!found) {
        return false;
    }
    const std::string named = IsRoot(path) ? IncludeTrailingBackslash(path) : ExcludeTrailingBackslash(path);
    entry = MakeFileEntry(ExtractFilePath(GetFullPath(named, true), true, true), &*found);
    return true;
}

qelDate::QelDateTime FileTimeToDateTime(const FILETIME* time) {
    SYSTEMTIME utc;
    CheckSystemResult(FileTimeToSystemTime(time, &utc), true);
    return qelDate::QelDateTime(utc.wYear, utc.wMonth, utc.wDay, utc.wHour, utc.wMinute, utc.wSecond, kLocal);
}

FILETIME DateTimeToFileTime(const qelDate::QelDateTime& value) {
    SYSTEMTIME utc = {};
    if (!value.Get(utc.wYear, utc.wMonth, utc.wDay, utc.wHour, utc.wMinute, utc.wSecond, kLocal)) {
        throw QelExceptSys(ERROR_INVALID_PARAMETER, Here(kFileUnit), StrVector());
    }
    FILETIME time;
    CheckSystemResult(SystemTimeToFileTime(&utc, &time), true);
    return time;
}

}  // namespace qelutils
