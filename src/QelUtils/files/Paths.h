#pragma once

#include <cstdint>
#include <string>

// Path texts, in the system code page and compared byte for byte. Only the backslash separates directories:
// "/" is an ordinary character. An extension runs from the last dot, if no backslash follows that.

namespace qelutils {

/// Appends a backslash unless the path is empty or ends with one.
std::string IncludeTrailingBackslash(const std::string& path);
/// Removes one trailing backslash, also that of a drive's root.
std::string ExcludeTrailingBackslash(const std::string& path);
/// Whether the path ends with a backslash or a colon.
bool HasTrailingDelimiter(const std::string& path);
/// The opposite, as 1 or 0.
std::int32_t NoTrailingDelimiter(const std::string& path);

/// Replaces or adds the extension, given with or without its dot; "" and "." remove it. A trailing backslash
/// is dropped first.
std::string ChangeFileExt(const std::string& path, const std::string& ext);
/// What follows the last backslash or, where there is none, the last colon.
std::string ExtractFileName(const std::string& path, bool withExtension);
/// Empty when the path has no extension.
std::string ExtractFileExt(const std::string& path, bool withDot);
/// What precedes the file name, so the parent of a directory that is given without its trailing backslash. A
/// relative path is made full first (raising 705 or 714), unless `keepRelative` is set: then a bare name lies
/// in ".".
std::string ExtractFilePath(const std::string& path, bool withTrailingBackslash, bool keepRelative);

/// Whether the path begins with a drive letter or with two backslashes. A first colon anywhere but after the
/// drive letter raises QelFileExcept 714 or gives false.
bool IsAbsolutePath(const std::string& path, bool throwOnError);
/// The opposite, as 1 or 0.
std::int32_t IsRelativePath(const std::string& path, bool throwOnError);
/// The path resolved against the current directory. A failure raises QelFileExcept 705 or gives `path`.
std::string GetFullPath(const std::string& path, bool throwOnError);
/// The full path of a relative one; an absolute path as it stands. Raises QelFileExcept 705 or 714.
std::string MakeAbsolute(const std::string& path);

/// Whether `path` lies below `parent`. A relative text stands for the full directory that contains it.
bool IsSubPath(const std::string& parent, const std::string& path);
/// The directory of `path`, carried from the tree of `fromDir` into that of `toDir`, with a trailing
/// backslash. ExtractFilePath is applied to all three. Raises QelFileExcept 714 when the path lies outside
/// the source tree.
std::string RebasePathDir(const std::string& fromDir, const std::string& toDir, const std::string& path,
                          bool keepRelative);
/// The same for two directories that may lack their trailing backslash.
std::string RebasePath(const std::string& fromDir, const std::string& toDir, const std::string& path,
                       bool keepRelative);
/// Walks the ancestors of a path from the top down, without the drive's root, and advances `pos`, which
/// starts at 0. Gives the empty text after the last one, and at once for a path that begins with a backslash.
std::string NextPathPrefix(const std::string& path, std::uint32_t& pos);

/// A failure raises QelExceptSys or gives the empty text.
std::string GetCurrentDir(bool throwOnError);
/// Gives the directory that was current before. A failure raises QelExceptSys or changes nothing.
std::string SetCurrentDir(const std::string& path, bool throwOnError);

}  // namespace qelutils
