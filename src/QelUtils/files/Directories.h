#pragma once

#include <string>

// Existence tests, the path texts that depend on what exists, and the creation of directories.

namespace qelutils {

/// Whether a file or directory has this name, or matches it as a pattern with "*" and "?". If not, it raises
/// QelFileExcept 705 or gives false.
bool PathExists(const std::string& path, bool throwOnError);
/// The same for a directory; of a pattern only the first match counts.
bool DirectoryExists(const std::string& path, bool throwOnError);
/// Raises QelFileExcept 705 unless PathExists.
void RequireExists(const std::string& path);

/// ExtractFileName, but empty for a path that ends with a delimiter or names an existing directory.
std::string ExtractFileNameIfFile(const std::string& path, bool withExtension);
/// Such a directory path itself, made absolute unless `keepRelative` is set. For any other path its
/// ExtractFilePath, or the empty text when that does not exist.
std::string ExtractDirectory(const std::string& path, bool withTrailingBackslash, bool keepRelative);
/// A relative `path` appended to the directory `base`, or to the directory that contains `base` if that is
/// none itself. An absolute `path` stays as it is.
std::string ResolvePath(const std::string& base, const std::string& path);

/// Creates one directory. A failure raises QelExceptSys or gives false.
bool CreateDir(const std::string& path, bool throwOnError);
/// Sees to it that the directory exists, creating those of the ancestors that NextPathPrefix gives for which
/// nothing exists. A failure, such as a file in the way, raises QelFileExcept 709 naming the directory that
/// could not be created, or gives false. The empty path is false.
bool ForceDirectories(const std::string& path, bool throwOnError);

}  // namespace qelutils
