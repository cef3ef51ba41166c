#pragma once

#include <atomic>
#include <cstdint>

#include "QelUtils/errors/QelExcept.h"

/// What QelExceptSoap::ThrowFromSoap calls to have a context's message log written; null for nothing.
extern std::atomic<std::uint32_t (*)(struct soap*)> g_SoapLogFlush;

namespace qelutils {

enum SoapCategory : std::uint32_t {
    kSoapXmlError = 0,
    kSoapProtocolError = 1,
    kSoapTcpError = 2,
    kSoapSslError = 3,
    kSoapZlibError = 4,
    kSoapHttpError = 5,
    kSoapCustomStatus = 6,
    kSoapOtherError = 7,
};

/// The category of one of the SOAP runtime's error numbers.
SoapCategory SoapErrorCategory(std::int32_t soapError);
/// The category of a QelExceptSoap code.
SoapCategory SoapCodeCategory(std::int32_t code);

}  // namespace qelutils
