#pragma once

#include <string>

#include "QelUtils/containers/QelBuf.h"

// A failure of these functions gives false, or with `throwOnError` raises QelExceptSys. A name that has no
// full path raises QelFileExcept in either case.
namespace qelutils {

/// Reads a file of less than 4 GiB. A file that cannot be opened leaves `out` as it was; one that cannot be
/// read to its end leaves it empty.
bool ReadFileToBuffer(const std::string& fileName, QelBuf& out, bool throwOnError);
/// The same with all the bytes in a string, which every failure leaves empty. `out` may hold the name.
bool ReadFileToString(std::string fileName, std::string& out, bool throwOnError);

/// Creates or replaces a file. `clearReadOnly` first makes a read-only file writable, and `createDirectories`
/// makes the missing directories of its path.
bool WriteBufferToFile(const QelBuf& data, const std::string& fileName, bool throwOnError, bool clearReadOnly,
                       bool createDirectories);
/// The same for a text up to its first zero byte.
bool WriteStringToFile(const std::string& text, const std::string& fileName, bool throwOnError,
                       bool clearReadOnly, bool createDirectories);

}  // namespace qelutils
