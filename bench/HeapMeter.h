#pragma once

#include <cstddef>
#include <functional>

/// The most bytes that the DLL holds at once of those that it allocates during `action`, on this thread
/// alone. That takes in the SOAP runtime, zlib and Crypto++, and the records until the caller releases them.
std::size_t HeapPeakOf(const std::function<void()>& action);
