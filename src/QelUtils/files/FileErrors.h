#pragma once

#include <cstdint>
#include <string>

#include "QelUtils/errors/Raise.h"

namespace qelutils {

/// The codes of QelFileExcept. The first argument of each is the path concerned.
enum FileErrorCode : std::int32_t {
    kErrFileOpen = 700,
    kErrFileRead = 701,
    kErrFileEdit = 702,
    kErrFileChange = 703,
    kErrFileExists = 704,
    kErrPathNotFound = 705,
    kErrNoSpace = 706,  ///< Further arguments: the space needed and the space available.
    kErrPathNotWritable = 707,
    kErrFileDelete = 708,
    kErrDirectoryCreate = 709,
    kErrDirectoryDelete = 710,
    kErrNotDirectory = 711,
    kErrNotFile = 712,
    kErrNotFileName = 713,
    kErrNotDirectoryName = 714,
};

/// The name by which error positions show the path and file functions.
inline constexpr char kFileUnit[] = "File";

/// Gives `succeeded`, unless that is false and `throwOnError` is set: then it raises QelFileExcept.
inline bool CheckFileResult(bool succeeded, FileErrorCode code, const std::string& path, bool throwOnError) {
    if (!succeeded && throwOnError) {
        throw QelFileExcept(code, StrVector(path));
    }
    return succeeded;
}

/// The same for the result of the Win32 call just made; it raises QelExceptSys with `args`.
inline bool CheckSystemResult(bool succeeded, bool throwOnError,
                              std::initializer_list<std::string_view> args = {},
                              std::int32_t line = __builtin_LINE()) {
    if (!succeeded) {
        ReportLastError(throwOnError, kFileUnit, args, line);
    }
    return succeeded;
}

}  // namespace qelutils
