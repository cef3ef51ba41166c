#include "QelUtils/files/Transfers.h"

#include <optional>
#include <set>
#include <tuple>

#include "QelUtils/files/Attributes.h"
#include "QelUtils/files/Deleting.h"
#include "QelUtils/files/Directories.h"
#include "QelUtils/files/FileErrors.h"
#include "QelUtils/files/Listing.h"
#include "QelUtils/files/Paths.h"
#include "QelUtils/files/TargetChecks.h"
#include "QelUtils/system/UniqueHandle.h"

namespace qelutils {
namespace {

enum class Action { kCopy, kMove };
enum class Outcome { kDone, kSkipped, kFailed };

struct Transfer {
    Action action;
    std::int32_t mode;
    bool failedDeletionRaises;
    bool failureRaises;

    bool Replaces() const { return mode == kReplaceExisting || mode == kReplaceReadOnly; }
};

UniqueHandle OpenExisting(const std::string& path, DWORD access, DWORD flags) {
    return UniqueHandle(CreateFileA(path.c_str(), access,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, flags, nullptr));
}

/// Whether the source grants the access that the action will ask for. Only a move takes a directory.
bool CanTake(const std::string& source, Action action) {
    return static_cast<bool>(action == Action::kCopy
                                 ? OpenExisting(source, GENERIC_READ, 0)
                                 : OpenExisting(source, DELETE, FILE_FLAG_BACKUP_SEMANTICS));
}

/// What tells a file from all others, by whichever spelling or link it is reached.
std::optional<std::tuple<DWORD, DWORD, DWORD>> IdentityOf(const std::string& path) {
    const UniqueHandle file = OpenExisting(ExcludeTrailingBackslash(path), 0, FILE_FLAG_BACKUP_SEMANTICS);
    BY_HANDLE_FILE_INFORMATION info;
    if (!file || !GetFileInformationByHandle(file.Get(), &info)) {
        return std::nullopt;
    }
    return std::tuple(info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow);
}

bool IsSameFile(const std::string& a, const std::string& b) {
    const auto identity = IdentityOf(a);
    return identity && identity == IdentityOf(b);
}

Outcome TransferFile(const Transfer& transfer, const std::string& source, const std::string& target) {
    const auto check = [&](bool succeeded) {
        return CheckSystemResult(succeeded, transfer.failureRaises, {source, target});
    };
    if (PathExists(target, false)) {
        if (!transfer.Replaces()) {
            return Outcome::kSkipped;
        }
        if (!check(CanTake(source, transfer.action))) {
            return Outcome::kFailed;
        }
        if (!IsSameFile(source, target) &&
            !RemoveFile(target, transfer.mode == kReplaceReadOnly, transfer.failedDeletionRaises)) {
            return Outcome::kSkipped;
        }
    }
    // Neither call replaces a file, so a copy onto itself fails, and a move onto itself at most respells it.
    const bool done = transfer.action == Action::kCopy ? CopyFileA(source.c_str(), target.c_str(), TRUE)
                                                       : MoveFileA(source.c_str(), target.c_str());
    return check(done) ? Outcome::kDone : Outcome::kFailed;
}

bool TransferIntoDir(Action action, const std::string& file, const std::string& target, std::int32_t mode,
                     bool throwOnError) {
    const Transfer transfer{action, mode, /*failedDeletionRaises=*/true, throwOnError};
    return TransferFile(transfer, file, target) == Outcome::kDone;
}

/// The path of a file that may be copied or moved into `dir`.
std::string CheckedFile(const std::string& file, const std::string& dir) {
    std::string path = ExcludeTrailingBackslash(file);
    CheckTargetSpace(path, IncludeTrailingBackslash(dir), false);
    CheckFileResult(!IsDirectory(path), kErrNotFile, path, true);
    return path;
}

/// Whether the way from `dir` down to a path that begins with it passes a link.
bool LiesBehindLink(const std::string& dir, const std::string& path) {
    std::uint32_t pos = IncludeTrailingBackslash(dir).size();
    for (auto ancestor = NextPathPrefix(path, pos); !ancestor.empty(); ancestor = NextPathPrefix(path, pos)) {
        if (IsLink(ancestor)) {
            return true;
        }
    }
    return false;
}

std::string UpperCase(std::string path) {
    CharUpperA(path.data());
    return path;
}

bool TransferFiles(Action action, const std::string& sourceDir, const std::string& targetDir,
                   const std::string& pattern, const std::string& ext, std::int32_t mode, bool recursive) {
    std::deque<FileEntry> files;
    if (!ListFiles(sourceDir, pattern, &files, recursive)) {
        return false;
    }
    CheckTargetSpace(files, IncludeTrailingBackslash(targetDir));
    if (std::string first; mode == kRefuseExisting && TargetsExist(&files, targetDir, ext, false, &first)) {
        throw QelFileExcept(kErrFileExists, StrVector(first));
    }

    const bool moving = action == Action::kMove;
    const Transfer transfer{action, mode, /*failedDeletionRaises=*/moving, /*failureRaises=*/false};
    std::set<std::string> movedTo;  // A common extension can give two files one target.
    bool succeeded = true;
    for (const FileEntry& file : files) {
        const std::string dir = recursive ? RebasePath(sourceDir, targetDir, file.path, false) : targetDir;
        const std::string target = TargetPath(file.path, dir, ext);
        if (moving && (LiesBehindLink(sourceDir, file.path) || movedTo.contains(UpperCase(target)))) {
            succeeded = false;
            continue;
        }
        ForceDirectories(dir, true);
        const Outcome outcome = TransferFile(transfer, file.path, target);
        if (moving && transfer.Replaces() && outcome == Outcome::kDone) {
            movedTo.insert(UpperCase(target));
        }
        succeeded &= outcome != Outcome::kFailed;
    }
    return succeeded;
}

/// Checks a directory that is to be copied or moved, and creates and gives its counterpart in `targetDir`.
std::string PrepareCounterpart(const std::string& sourceDir, const std::string& targetDir) {
    const std::string source = IncludeTrailingBackslash(sourceDir);
    const std::string parent = IncludeTrailingBackslash(targetDir);
    CheckTargetSpace(source, parent, false);
    CheckFileResult(DirectoryExists(source, false), kErrNotDirectory, source, true);

    const std::string name = ExtractFileName(ExcludeTrailingBackslash(GetFullPath(source, true)), true);
    std::string counterpart = IncludeTrailingBackslash(MakeAbsolute(parent) + name);
    ForceDirectories(counterpart, true);
    return counterpart;
}

/// Removes the empty directories of a tree from the bottom up, each once `counterpart` has its like. True
/// when `dir` itself is gone.
bool MoveEmptyDirectories(const std::string& dir, const std::string& counterpart, bool recursive) {
    std::deque<FileEntry> entries;
    ListEntries(dir, kAllNames, &entries, false, true);
    bool empty = true;
    for (const FileEntry& entry : entries) {
        const bool belongs = recursive && (entry.attributes & AttrDirectory) && !IsLink(entry.path);
        empty &= belongs && MoveEmptyDirectories(entry.path, counterpart + entry.name + '\\', recursive);
    }
    return empty && ForceDirectories(counterpart, true) && RemoveDir(dir, false, true, true);
}

}  // namespace

bool MoveOneFile(const std::string& source, const std::string& target, std::int32_t mode, bool throwOnError) {
    const Transfer transfer{Action::kMove, mode, /*failedDeletionRaises=*/throwOnError, throwOnError};
    return TransferFile(transfer, source, target) == Outcome::kDone;
}

bool MoveFileChecked(const std::string& source, const std::string& target, std::int32_t mode,
                     bool throwOnError) {
    CheckTargetSpace(source, target, false);
    return MoveOneFile(source, target, mode, throwOnError);
}

bool MoveIntoDir(const std::string& file, const std::string& dir, const std::string& ext, std::int32_t mode,
                 bool throwOnError) {
    return TransferIntoDir(Action::kMove, file, TargetPath(file, dir, ext), mode, throwOnError);
}

bool CopyIntoDir(const std::string& file, const std::string& dir, const std::string& ext, std::int32_t mode,
                 bool throwOnError) {
    return TransferIntoDir(Action::kCopy, file, TargetPath(file, dir, ext), mode, throwOnError);
}

bool CopyIntoDirAs(const std::string& file, const std::string& dir, const std::string& newName,
                   std::int32_t mode, bool throwOnError) {
    return TransferIntoDir(Action::kCopy, file, IncludeTrailingBackslash(dir) + newName, mode, throwOnError);
}

bool MoveFileToDir(const std::string& file, const std::string& dir, const std::string& ext, std::int32_t mode,
                   bool throwOnError) {
    return MoveIntoDir(CheckedFile(file, dir), dir, ext, mode, throwOnError);
}

bool CopyFileToDir(const std::string& file, const std::string& dir, const std::string& ext, std::int32_t mode,
                   bool throwOnError) {
    return CopyIntoDir(CheckedFile(file, dir), dir, ext, mode, throwOnError);
}

bool CopyFileToDirAs(const std::string& file, const std::string& dir, const std::string& newName,
                     std::int32_t mode, bool throwOnError) {
    return CopyIntoDirAs(CheckedFile(file, dir), dir, newName, mode, throwOnError);
}

bool CopyFiles(const std::string& sourceDir, const std::string& targetDir, const std::string& pattern,
               const std::string& ext, std::int32_t mode, bool recursive) {
    return TransferFiles(Action::kCopy, sourceDir, targetDir, pattern, ext, mode, recursive);
}

bool MoveFiles(const std::string& sourceDir, const std::string& targetDir, const std::string& pattern,
               const std::string& ext, std::int32_t mode, bool recursive) {
    return TransferFiles(Action::kMove, sourceDir, targetDir, pattern, ext, mode, recursive);
}

bool CopyDirectory(const std::string& sourceDir, const std::string& targetDir, bool recursive,
                   std::int32_t mode) {
    return CopyFiles(sourceDir, PrepareCounterpart(sourceDir, targetDir), kAllNames, "", mode, recursive);
}

bool MoveDirectory(const std::string& sourceDir, const std::string& targetDir, bool recursive,
                   std::int32_t mode) {
    const std::string counterpart = PrepareCounterpart(sourceDir, targetDir);
    return MoveFiles(sourceDir, counterpart, kAllNames, "", mode, recursive) &&
           !IsSameFile(sourceDir, counterpart) && MoveEmptyDirectories(sourceDir, counterpart, recursive);
}

}  // namespace qelutils
