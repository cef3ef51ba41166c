#include "QelUtils/files/TargetChecks.h"

#include <limits>

#include "QelUtils/files/Attributes.h"
#include "QelUtils/files/Deleting.h"
#include "QelUtils/files/Directories.h"
#include "QelUtils/files/File.h"
#include "QelUtils/files/FileErrors.h"
#include "QelUtils/files/Listing.h"
#include "QelUtils/files/Paths.h"

namespace qelutils {
namespace {

constexpr std::uint64_t kKibibyte = 1024;
constexpr std::uint64_t kGibibyte = kKibibyte * kKibibyte * kKibibyte;

/// "qelWTest.tmp" in the directory, with a number in it if that name is taken.
std::string FreeProbeName(const std::string& dir) {
    const std::string stem = IncludeTrailingBackslash(dir) + "qelWTest";
    std::string probe = stem + ".tmp";
    for (int number = 1; PathExists(probe, false); ++number) {
        probe = stem + std::to_string(number) + ".tmp";
    }
    return probe;
}

void CheckRoom(const qlLongLong& needed, const std::string& target) {
    const std::string dir = ExtractFilePath(target, true, false);
    CheckFileResult(IsWritableDirectory(dir), kErrPathNotWritable, dir, true);
    const qlLongLong available = GetFreeSpace(dir);
    if (needed > available) {
        throw QelFileExcept(kErrNoSpace, StrVector(dir) << FormatSize(needed) << FormatSize(available));
    }
}

}  // namespace

void GetDiskSpace(const std::string& dir, qlLongLong* availableToCaller, qlLongLong* total,
                  qlLongLong* totalFree) {
    ULARGE_INTEGER callerBytes;
    ULARGE_INTEGER totalBytes;
    ULARGE_INTEGER freeBytes;
    const bool known =
        GetDiskFreeSpaceExA(IncludeTrailingBackslash(dir).c_str(), &callerBytes, &totalBytes, &freeBytes);
    ToLongLong(availableToCaller, known ? &callerBytes : nullptr);
    ToLongLong(total, known ? &totalBytes : nullptr);
    ToLongLong(totalFree, known ? &freeBytes : nullptr);
}

qlLongLong GetFreeSpace(const std::string& dir) {
    qlLongLong totalFree;
    GetDiskSpace(dir, nullptr, nullptr, &totalFree);
    return totalFree;
}

void ToLongLong(qlLongLong* out, const ULARGE_INTEGER* value) {
    if (out) {
        *out = value ? qlLongLong(value->LowPart, value->HighPart) : qlLongLong();
    }
}

std::string FormatSize(qlLongLong size) {
    const std::uint64_t gibibytes = size.Value() / kGibibyte;
    if (gibibytes > std::numeric_limits<std::uint32_t>::max()) {
        throw QelExceptBaseArg(kErrValueNotAllowed, Here(kFileUnit),
                               StrVector() << size.High() << size.Low());
    }
    const std::string rest = std::to_string(size.Value() % kGibibyte / kKibibyte) + " Kb";
    return gibibytes == 0 ? rest : std::to_string(gibibytes) + " Gb + " + rest;
}

bool IsWritableDirectory(const std::string& dir) {
    const std::string probe = FreeProbeName(dir);
    const bool created = File(probe.c_str(), "w+", false, false).IsOpen();
    return created && RemoveFile(probe, true, true);
}

void CheckTargetSpace(const std::string& source, const std::string& target, bool recursive) {
    FileEntry entry;
    CheckFileResult(GetFileEntry(source, entry), kErrPathNotFound, source, true);
    const bool isDirectory = entry.attributes & AttrDirectory;
    CheckRoom(isDirectory ? GetDirectorySize(entry.path, recursive) : entry.size, GetFullPath(target, true));
}

void CheckTargetSpace(const std::deque<FileEntry>& entries, const std::string& target) {
    CheckRoom(SumEntrySizes(entries), target);
}

std::string TargetPath(const std::string& file, const std::string& dir, const std::string& ext) {
    const std::string target = IncludeTrailingBackslash(dir) + ExtractFileName(file, true);
    return ext.empty() ? target : ChangeFileExt(target, ext);
}

bool TargetsExist(const std::deque<std::string>* paths, const std::string& dir, const std::string& ext,
                  bool all, std::string* first) {
    for (const std::string& path : *paths) {
        const std::string target = TargetPath(path, dir, ext);
        const bool exists = PathExists(target, false);
        if (all && !exists) {
            return false;
        }
        if (!all && exists) {
            if (first) {
                *first = target;
            }
            return true;
        }
    }
    return all;
}

bool TargetsExist(const std::deque<FileEntry>* entries, const std::string& dir, const std::string& ext,
                  bool all, std::string* first) {
    std::deque<std::string> paths;
    for (const FileEntry& entry : *entries) {
        paths.push_back(entry.path);
    }
    return TargetsExist(&paths, dir, ext, all, first);
}

}  // namespace qelutils
