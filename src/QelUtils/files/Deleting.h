#pragma once

#include <string>

// `force` deletes what is read-only too. A recursive deletion removes a link to a directory, and leaves alone
// what the link leads to. Nothing is undone after a failure.

namespace qelutils {

/// True when the file is gone, also if it never existed. A failure raises QelFileExcept 708 or gives false.
bool RemoveFile(const std::string& path, bool force, bool throwOnError);

/// Deletes the files of `dir` that match and, with `recursive`, the matching directories with all they hold.
/// Stops with false at a file that cannot be deleted. Raises QelFileExcept: 705 for a missing `dir`, 708 for
/// a read-only match without `force`, and 710 for a directory that cannot be removed.
bool DeleteFiles(const std::string& dir, const std::string& pattern, bool force, bool recursive);

/// Removes a directory, which must be empty unless `recursive` is set. A failure raises QelFileExcept 710 or
/// gives false; the errors of DeleteFiles are always raised. A root fails before anything is deleted.
bool RemoveDir(const std::string& dir, bool recursive, bool force, bool throwOnError);
/// Like RemoveDir, but a missing directory always raises QelFileExcept 705.
bool DeleteDirectory(const std::string& dir, bool recursive, bool force, bool throwOnError);

}  // namespace qelutils
