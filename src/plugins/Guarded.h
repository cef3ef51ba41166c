#pragma once

#include <stdsoap2.h>

namespace plugins {

/// Runs `work`, which gives one of the runtime's error numbers. The runtime cannot be unwound through, so an
/// exception, which here means a failed allocation, becomes SOAP_EOM.
template <class Work>
int Guarded(Work work) noexcept {
    try {
        return work();
    } catch (...) {
        return SOAP_EOM;
    }
}

}  // namespace plugins
