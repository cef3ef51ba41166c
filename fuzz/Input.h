#pragma once

#include <vector>

#include "service/Type.h"

/// A fuzzer input is a byte that picks the operation, a byte of these flags, and the answer.
enum InputFlag : unsigned char {
    kLenient = 1,      ///< Read outside strict mode.
    kSmallPieces = 2,  ///< The answer arrives a few bytes at a time.
    kCompressed = 4,   ///< The answer is compressed on its way, since no mutation gets past a checksum.
};

/// The response structures of all operations.
const std::vector<const service::Type*>& Responses();
