#include "QelUtils/files/Directories.h"

#include "QelUtils/files/Attributes.h"
#include "QelUtils/files/FileErrors.h"
#include "QelUtils/files/Paths.h"
#include "QelUtils/files/Search.h"

namespace qelutils {
namespace {

bool DenotesDirectory(const std::string& path) {
    return HasTrailingDelimiter(path) || DirectoryExists(path, false);
}

/// CreateDir, but a system error raises QelFileExcept 709 naming `dir`.
bool CreateNamingDir(const std::string& dir, bool throwOnError) {
    try {
        return CreateDir(dir, throwOnError);
    } catch (const QelExceptSys& error) {
        throw QelFileExcept(kErrDirectoryCreate, StrVector(dir) << error.what());
    }
}

}  // namespace

bool PathExists(const std::string& path, bool throwOnError) {
    return CheckFileResult(FindFirstMatch(path).has_value(), kErrPathNotFound, ExcludeTrailingBackslash(path),
                           throwOnError);
}

bool DirectoryExists(const std::string& path, bool throwOnError) {
    const auto found = FindFirstMatch(path);
    return CheckFileResult(found && (found->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY), kErrPathNotFound,
                           path, throwOnError);
}

void RequireExists(const std::string& path) {
    CheckFileResult(PathExists(path, false), kErrPathNotFound, path, true);
}

std::string ExtractFileNameIfFile(const std::string& path, bool withExtension) {
    return DenotesDirectory(path) ? "" : ExtractFileName(path, withExtension);
}

std::string ExtractDirectory(const std::string& path, bool withTrailingBackslash, bool keepRelative) {
    if (DenotesDirectory(path)) {
        return keepRelative ? path : MakeAbsolute(path);
    }
    const std::string dir = ExtractFilePath(path, withTrailingBackslash, keepRelative);
    return DirectoryExists(dir, false) ? dir : "";
}

std::string ResolvePath(const std::string& base, const std::string& path) {
    const std::string dir = IsDirectory(base) ? base : ExtractFilePath(base, true, false);
    return IsAbsolutePath(path, true) ? path : IncludeTrailingBackslash(dir) + path;
}

bool CreateDir(const std::string& path, bool throwOnError) {
    return CheckSystemResult(CreateDirectoryA(path.c_str(), nullptr), throwOnError, {path});
}

bool ForceDirectories(const std::string& path, bool throwOnError) {
    if (path.empty()) {
        return false;
    }
    if (IsDirectory(path)) {
        return true;
    }
    const std::string dir = ExcludeTrailingBackslash(path);
    std::uint32_t pos = 0;
    for (auto ancestor = NextPathPrefix(dir, pos); !ancestor.empty(); ancestor = NextPathPrefix(dir, pos)) {
        // A file counts as an ancestor that exists, so that the failure names the directory below it.
        if (!PathExists(ancestor, false) && !CreateNamingDir(ancestor, throwOnError)) {
            return false;
        }
    }
    return CreateNamingDir(dir, throwOnError);
}

}  // namespace qelutils
