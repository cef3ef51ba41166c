#include "QelUtils/files/Attributes.h"

#include <windows.h>

#include <utility>

#include "QelUtils/files/FileErrors.h"

namespace qelutils {
namespace {

constexpr std::pair<std::uint32_t, std::uint32_t> kWindowsAttributes[] = {
    {AttrDirectory, FILE_ATTRIBUTE_DIRECTORY}, {AttrHidden, FILE_ATTRIBUTE_HIDDEN},
    {AttrReadOnly, FILE_ATTRIBUTE_READONLY},   {AttrSystem, FILE_ATTRIBUTE_SYSTEM},
    {AttrArchive, FILE_ATTRIBUTE_ARCHIVE},
};

}  // namespace

std::uint32_t AttributesFromWin(std::uint32_t winAttributes) {
    if (winAttributes == INVALID_FILE_ATTRIBUTES) {
        return AttrInvalid;
    }
    std::uint32_t flags = 0;
    for (const auto& [flag, winAttribute] : kWindowsAttributes) {
        flags |= (winAttributes & winAttribute) ? flag : 0;
    }
    return flags;
}

std::uint32_t AttributesToWin(std::uint32_t flags) {
    std::uint32_t winAttributes = 0;
    for (const auto& [flag, winAttribute] : kWindowsAttributes) {
        winAttributes |= (flags & flag) ? winAttribute : 0;
    }
    return winAttributes;
}

std::uint32_t GetAttributes(const std::string& path, bool throwOnError) {
    const std::uint32_t flags = AttributesFromWin(GetFileAttributesA(path.c_str()));
    CheckSystemResult(flags != AttrInvalid, throwOnError);
    return flags;
}

std::uint32_t SetAttributes(const std::string& path, std::uint32_t flags, bool set, bool throwOnError) {
    const std::uint32_t old = GetAttributes(path, throwOnError);
    if (old == AttrInvalid) {
        return AttrInvalid;
    }
    const std::uint32_t wanted = AttributesToWin(set ? old | flags : old & ~flags);
    return CheckSystemResult(SetFileAttributesA(path.c_str(), wanted), throwOnError) ? old : AttrInvalid;
}

bool HasAttribute(const std::string& path, std::uint32_t mask) {
    const std::uint32_t flags = GetAttributes(path, false);
    return flags != AttrInvalid && (flags & mask);
}

bool IsReadOnly(const std::string& path) {
    return HasAttribute(path, AttrReadOnly);
}

bool IsDirectory(const std::string& path) {
    return HasAttribute(path, AttrDirectory);
}

std::int32_t IsNotDirectory(const std::string& path) {
    return !IsDirectory(path);
}

bool IsLink(const std::string& path) {
    const DWORD winAttributes = GetFileAttributesA(path.c_str());
    return winAttributes != INVALID_FILE_ATTRIBUTES && (winAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

}  // namespace qelutils
