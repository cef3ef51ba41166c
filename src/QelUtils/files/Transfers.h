#pragma once

#include <cstdint>
#include <string>

/// What a copy or move does when its target exists. Any other number acts as kKeepExisting.
///
/// A target is deleted only when the source can be opened and is another file.
enum OverwriteMode : std::int32_t {
    kRefuseExisting = 0,   ///< Keeps it; a set of files raises QelFileExcept 704 before it starts.
    kKeepExisting = 1,     ///< Keeps it.
    kReplaceExisting = 2,  ///< Deletes it first, which fails when it is read-only.
    kReplaceReadOnly = 3,  ///< Deletes it first, even when it is read-only.
};

// Copying and moving. `mode` is an OverwriteMode, and `ext`, unless empty, replaces the extension of each
// target. Nothing is undone after a failure.

namespace qelutils {

/// False when the target is kept. With `throwOnError` a target that cannot be deleted raises QelFileExcept
/// 708 and a failed move QelExceptSys; without, both give false.
bool MoveOneFile(const std::string& source, const std::string& target, std::int32_t mode, bool throwOnError);
/// The same after CheckTargetSpace, whose errors are always raised.
bool MoveFileChecked(const std::string& source, const std::string& target, std::int32_t mode,
                     bool throwOnError);

/// Like MoveOneFile, for a target in `dir`; but 708 is always raised.
bool MoveIntoDir(const std::string& file, const std::string& dir, const std::string& ext, std::int32_t mode,
                 bool throwOnError);
bool CopyIntoDir(const std::string& file, const std::string& dir, const std::string& ext, std::int32_t mode,
                 bool throwOnError);
bool CopyIntoDirAs(const std::string& file, const std::string& dir, const std::string& newName,
                   std::int32_t mode, bool throwOnError);

/// The same three after CheckTargetSpace. A source that is a directory always raises QelFileExcept 712.
bool MoveFileToDir(const std::string& file, const std::string& dir, const std::string& ext, std::int32_t mode,
                   bool throwOnError);
bool CopyFileToDir(const std::string& file, const std::string& dir, const std::string& ext, std::int32_t mode,
                   bool throwOnError);
bool CopyFileToDirAs(const std::string& file, const std::string& dir, const std::string& newName,
                     std::int32_t mode, bool throwOnError);

/// Copies the matching files into `targetDir`; with `recursive` those of the whole tree, each to its place
/// below it. False when nothing matches or some copy fails. A file whose target is kept or cannot be deleted
/// is skipped, which is no failure. Raises QelFileExcept 704, 706, 707 and 709; the test of kRefuseExisting
/// looks for every name directly in `targetDir`.
bool CopyFiles(const std::string& sourceDir, const std::string& targetDir, const std::string& pattern,
               const std::string& ext, std::int32_t mode, bool recursive);
/// Like CopyFiles, but a target that cannot be deleted raises 708. A file also stays, and makes the result
/// false, when it lies behind a link to a directory or would replace a file that this call has moved.
bool MoveFiles(const std::string& sourceDir, const std::string& targetDir, const std::string& pattern,
               const std::string& ext, std::int32_t mode, bool recursive);

/// CopyFiles of all files into a directory of the source's own name in `targetDir`. Raises QelFileExcept 705
/// for a missing source and 711 for one that is no directory.
bool CopyDirectory(const std::string& sourceDir, const std::string& targetDir, bool recursive,
                   std::int32_t mode);
/// The same with MoveFiles. If that succeeds, the source's empty directories follow (without `recursive` only
/// the source itself). True when the source is gone; whatever was not moved stays in it.
bool MoveDirectory(const std::string& sourceDir, const std::string& targetDir, bool recursive,
                   std::int32_t mode);

}  // namespace qelutils
