#pragma once

#include <cstdint>

namespace qelutils {

/// The codes that every exception class accepts. The text of a code has the id 20000 + code.
enum ErrorCode : std::int32_t {
    kNoCode = -1,  ///< The exception was built from a text alone.
    kNoError = 0,
    kErrUnknown = 1,
    kErrOutOfMemory = 2,
    kErrDataSize = 3,
    kErrForbidden = 4,
    kErrNotImplemented = 5,
    kErrModuleLoad = 6,
    kErrModuleUnload = 7,
    kErrMissingObject = 8,
    kErrInvalidObject = 9,
    kErrTooLarge = 10,
    kErrTooSmall = 11,
    kErrValueNotAllowed = 12,
    kErrInvalidParameter = 13,
    kErrConversion = 14,
    kErrObjectExists = 15,
    kErrDataExists = 16,
    kErrDataNotFound = 17,
    kErrInvalidData = 18,
    kErrTypeOverlap = 19,
    kErrRunFailed = 20,
    kErrInvalidVersion = 21,
    kErrTextMissing = 22,
};

}  // namespace qelutils
