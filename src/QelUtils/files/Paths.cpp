#include "QelUtils/files/Paths.h"

#include <windows.h>

#include "QelUtils/files/FileErrors.h"
#include "QelUtils/files/QueryPath.h"

namespace qelutils {
namespace {

constexpr std::size_t kNone = std::string::npos;

/// Where the file name begins: 0 when the path has no directory part.
std::size_t NameStart(const std::string& path) {
    std::size_t delimiter = path.rfind('\\');
    if (delimiter == kNone) {
        delimiter = path.rfind(':');
    }
    return delimiter == kNone ? 0 : delimiter + 1;
}

/// Where the extension's dot stands: the path's length when there is no extension.
std::size_t ExtensionStart(const std::string& path) {
    const std::size_t last = path.find_last_of(".\\");
    return last != kNone && path[last] == '.' ? last : path.size();
}

}  // namespace

std::string IncludeTrailingBackslash(const std::string& path) {
    return path.empty() || path.ends_with('\\') ? path : path + '\\';
}

std::string ExcludeTrailingBackslash(const std::string& path) {
    return path.ends_with('\\') ? path.substr(0, path.size() - 1) : path;
}

bool HasTrailingDelimiter(const std::string& path) {
    return path.ends_with('\\') || path.ends_with(':');
}

std::int32_t NoTrailingDelimiter(const std::string& path) {
    return !HasTrailingDelimiter(path);
}

std::string ChangeFileExt(const std::string& path, const std::string& ext) {
    std::string stem = ExcludeTrailingBackslash(path);
    stem.erase(ExtensionStart(stem));
    if (ext.empty() || ext == ".") {
        return stem;
    }
    return ext.starts_with('.') ? stem + ext : stem + '.' + ext;
}

std::string ExtractFileName(const std::string& path, bool withExtension) {
    const std::string name = path.substr(NameStart(path));
    return withExtension ? name : ChangeFileExt(name, "");
}

std::string ExtractFileExt(const std::string& path, bool withDot) {
    const std::string ext = path.substr(ExtensionStart(path));
    return withDot || ext.empty() ? ext : ext.substr(1);
}

std::string ExtractFilePath(const std::string& path, bool withTrailingBackslash, bool keepRelative) {
    const std::string whole = keepRelative ? path : MakeAbsolute(path);
    if (const std::size_t nameStart = NameStart(whole); nameStart != 0) {
        return whole.substr(0, withTrailingBackslash ? nameStart : nameStart - 1);
    }
    // An absolute path always has a directory part, so this is a bare name that stays relative.
    return withTrailingBackslash ? ".\\" : ".";
}

bool IsAbsolutePath(const std::string& path, bool throwOnError) {
    const std::size_t colon = path.find(':');
    if (colon == kNone) {
        return path.starts_with("\\\\");
    }
    return CheckFileResult(colon == 1, kErrNotDirectoryName, path, throwOnError);
}

std::int32_t IsRelativePath(const std::string& path, bool throwOnError) {
    return !IsAbsolutePath(path, throwOnError);
}

std::string GetFullPath(const std::string& path, bool throwOnError) {
    const std::string full = QueryPath(
        [&](DWORD size, char* buffer) { return GetFullPathNameA(path.c_str(), size, buffer, nullptr); });
    return CheckFileResult(!full.empty(), kErrPathNotFound, path, throwOnError) ? full : path;
}

std::string MakeAbsolute(const std::string& path) {
    return IsAbsolutePath(path, true) ? path : GetFullPath(path, true);
}

bool IsSubPath(const std::string& parent, const std::string& path) {
    const auto resolve = [](const std::string& text) {
        return IsAbsolutePath(text, true) ? text : ExtractFilePath(text, true, false);
    };
    const std::string above = resolve(parent);
    const std::string below = resolve(path);
    return below.size() > above.size() && below.starts_with(above) &&
           (HasTrailingDelimiter(above) || below[above.size()] == '\\');
}

std::string RebasePathDir(const std::string& fromDir, const std::string& toDir, const std::string& path,
                          bool keepRelative) {
    const std::string from = ExtractFilePath(fromDir, true, keepRelative);
    const std::string to = ExtractFilePath(toDir, true, keepRelative);
    const std::string dir = ExtractFilePath(path, true, keepRelative);
    if (!dir.starts_with(from)) {
        throw QelFileExcept(kErrNotDirectoryName, Here(kFileUnit), StrVector(from) << dir);
    }
    // A target that is a bare drive ("D:") still gets the backslash that makes what follows lie at its root.
    return dir == from ? to : IncludeTrailingBackslash(to) + dir.substr(from.size());
}

std::string RebasePath(const std::string& fromDir, const std::string& toDir, const std::string& path,
                       bool keepRelative) {
    return RebasePathDir(IncludeTrailingBackslash(fromDir), IncludeTrailingBackslash(toDir), path,
                         keepRelative);
}

std::string NextPathPrefix(const std::string& path, std::uint32_t& pos) {
    std::size_t end = path.find('\\', pos);
    if (end != kNone && end > 0 && path[end - 1] == ':') {
        end = path.find('\\', end + 1);
    }
    if (end == kNone) {
        return {};
    }
    pos = end + 1;
    return path.substr(0, end);
}

std::string GetCurrentDir(bool throwOnError) {
    std::string dir = QueryPath(GetCurrentDirectoryA);
    CheckSystemResult(!dir.empty(), throwOnError);
    return dir;
}

std::string SetCurrentDir(const std::string& path, bool throwOnError) {
    std::string previous = GetCurrentDir(throwOnError);
    CheckSystemResult(SetCurrentDirectoryA(path.c_str()), throwOnError);
    return previous;
}

}  // namespace qelutils
