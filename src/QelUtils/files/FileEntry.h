#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "QelUtils/containers/qlLongLong.h"
#include "QelUtils/dates/QelDateTime.h"

/// One entry of a directory.
struct FileEntry {
    FileEntry() = default;
    FileEntry(const FileEntry& other) { *this = other; }
    FileEntry& operator=(const FileEntry& other);

    std::string name;
    std::string path;  ///< The directory that the entry was made with, followed by `name`.
    qelDate::QelDateTime modified;
    qelDate::QelDateTime created;
    qelDate::QelDateTime accessed;
    qlLongLong size;
    std::uint32_t attributes = 0;              ///< FileAttribute flags.
    qelDate::QelDateTime& dateRef = modified;  ///< The time that dates the entry; also in a copy its own.
};

namespace qelutils {

/// The entry for a result of a search in `dir`, which ends with a backslash.
FileEntry MakeFileEntry(const std::string& dir, const WIN32_FIND_DATAA* found);
/// Describes what a path names, or the first match of a pattern, with its full path. A root has an empty
/// name. False, with `entry` unchanged, when there is nothing.
bool GetFileEntry(const std::string& path, FileEntry& entry);

/// These keep the point in time, to the second. A value that the other side cannot hold, such as a null
/// date-time, raises QelExceptSys or QelExceptDateTime.
qelDate::QelDateTime FileTimeToDateTime(const FILETIME* time);
FILETIME DateTimeToFileTime(const qelDate::QelDateTime& value);

}  // namespace qelutils
