#pragma once

#include <windows.h>

#include <deque>
#include <string>

#include "QelUtils/files/FileEntry.h"

// A leftover of 16-bit Windows that would replace the function below.
#undef GetFreeSpace

// What is checked before files are copied or moved.

namespace qelutils {

/// The byte counts of the volume that holds `dir`; all 0 when Windows cannot tell. Any pointer may be null.
void GetDiskSpace(const std::string& dir, qlLongLong* availableToCaller, qlLongLong* total,
                  qlLongLong* totalFree);
/// The volume's free bytes, whatever the caller's quota; 0 when Windows cannot tell.
qlLongLong GetFreeSpace(const std::string& dir);
/// Stores `value`, or 0 for a null one, unless `out` is null.
void ToLongLong(qlLongLong* out, const ULARGE_INTEGER* value);
/// A size as "12 Kb" or "1 Gb + 12 Kb", rounded down. Raises kErrValueNotAllowed from 2^32 Gb on.
std::string FormatSize(qlLongLong size);

/// Tries it out with a new file. Raises QelFileExcept 708 when that cannot be deleted again.
bool IsWritableDirectory(const std::string& dir);

/// These check the directory part of `target`, so a directory needs its trailing backslash. They raise
/// QelFileExcept: 707 when it cannot be written, 706 when its volume has no room for the source file, the
/// files of the source directory or the entries, and 705 for a missing source.
void CheckTargetSpace(const std::string& source, const std::string& target, bool recursive);
void CheckTargetSpace(const std::deque<FileEntry>& entries, const std::string& target);

/// The path that a file gets in `dir`: its own name, with the extension `ext` unless that is empty.
std::string TargetPath(const std::string& file, const std::string& dir, const std::string& ext);

/// With `all`, whether the TargetPath of every file exists. Without, whether some does; the first one is then
/// stored in `first` unless that is null.
bool TargetsExist(const std::deque<std::string>* paths, const std::string& dir, const std::string& ext,
                  bool all, std::string* first);
bool TargetsExist(const std::deque<FileEntry>* entries, const std::string& dir, const std::string& ext,
                  bool all, std::string* first);

}  // namespace qelutils
