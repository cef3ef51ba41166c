#pragma once

#include <cstdint>
#include <string>

/// The library's own file attributes.
enum FileAttribute : std::uint32_t {
    AttrDirectory = 1,
    AttrHidden = 2,
    AttrReadOnly = 4,
    AttrSystem = 8,
    AttrArchive = 16,
    AttrInvalid = 0xFFFF,  ///< No flag: the attributes are not available.
};

namespace qelutils {

/// These translate the five attributes and drop all others. INVALID_FILE_ATTRIBUTES gives AttrInvalid.
std::uint32_t AttributesFromWin(std::uint32_t winAttributes);
std::uint32_t AttributesToWin(std::uint32_t flags);

/// A failure raises QelExceptSys or gives AttrInvalid.
std::uint32_t GetAttributes(const std::string& path, bool throwOnError);
/// Sets or clears `flags`, clears the Windows attributes outside the five, and gives the flags as they were.
/// A failure raises QelExceptSys or gives AttrInvalid.
std::uint32_t SetAttributes(const std::string& path, std::uint32_t flags, bool set, bool throwOnError);

/// Whether the path exists and has one of the flags in `mask`. These tests know no wildcards.
bool HasAttribute(const std::string& path, std::uint32_t mask);
bool IsReadOnly(const std::string& path);
bool IsDirectory(const std::string& path);
/// The opposite, as 1 or 0.
std::int32_t IsNotDirectory(const std::string& path);
/// Whether the path is a junction, a symbolic link or another reparse point.
bool IsLink(const std::string& path);

}  // namespace qelutils
