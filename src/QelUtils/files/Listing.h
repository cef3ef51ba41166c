#pragma once

#include <deque>
#include <string>

#include "QelUtils/files/FileEntry.h"

// Listings append to `out` in the order of the directory search. A missing directory is no error: it matches
// nothing.

namespace qelutils {

/// Whether the file name of a path is neither "." nor "..".
bool IsNotDotName(const std::string& name);

/// The bare names that match a path with wildcards, "." and ".." included. False when there are none.
bool ListNames(const std::string& pattern, std::deque<std::string>* out);

/// The files of `dir` that match, and the directories if asked, but never "." and "..". With `recursive`
/// those of all subdirectories follow, whatever these are called. True when some search matched and `out` was
/// not empty after it.
bool ListEntries(const std::string& dir, const std::string& pattern, std::deque<FileEntry>* out,
                 bool recursive, bool includeDirectories);
/// ListEntries without directories.
bool ListFiles(const std::string& dir, const std::string& pattern, std::deque<FileEntry>* out,
               bool recursive);
bool ListFilePaths(const std::string& dir, const std::string& pattern, std::deque<std::string>* out,
                   bool recursive);

/// The directories in `dir` that match, without "." and "..". True when anything matched, even if only those
/// two or files did.
bool ListSubdirectories(const std::string& dir, const std::string& pattern, std::deque<FileEntry>* out);
bool ListSubdirectoryPaths(const std::string& dir, const std::string& pattern, std::deque<std::string>* out);

/// The sum of the sizes. Raises kErrValueNotAllowed when it overflows.
qlLongLong SumEntrySizes(const std::deque<FileEntry>& entries);
/// The sum of the sizes of the files in a directory.
qlLongLong GetDirectorySize(const std::string& dir, bool recursive);

/// The pattern that every name matches, with or without a dot.
inline constexpr char kAllNames[] = "*.*";

}  // namespace qelutils
