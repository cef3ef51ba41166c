#include "QelUtils/errors/SoapErrors.h"

#include <stdsoap2.h>

#include <sstream>

constinit std::atomic<std::uint32_t (*)(struct soap*)> g_SoapLogFlush = nullptr;

namespace {

// Callers rely on the result codes, which are this offset plus the error numbers of gSOAP 2.7. Later runtimes
// have moved two of those numbers and added others.
constexpr std::int32_t kCodeOffset = 2599;
constexpr std::int32_t kOldDelMethod = 17;

constexpr std::int32_t kCodeHttpError = kCodeOffset + SOAP_HTTP_ERROR;
constexpr std::int32_t kCodeTooManySockets = 2645;
constexpr std::int32_t kCodeEndOfData = 2646;
constexpr std::int32_t kCodeUnknown = 2647;

bool IsHttpStatus(int error) {
    return error >= 100 && error <= 599;
}

std::int32_t CodeOf(int error) {
    if (error == SOAP_EOF) {
        return kCodeEndOfData;
    }
    if (error == SOAP_DEL_METHOD || IsHttpStatus(error)) {
        return kCodeHttpError;
    }
    if (error == SOAP_FD_EXCEEDED) {
        return kCodeTooManySockets;
    }
    if (error == SOAP_PATCH_METHOD || (error > SOAP_LENGTH && error <= SOAP_ERR)) {
        return kCodeUnknown;
    }
    return kCodeOffset + error;
}

StrVector ArgumentsOf(int error, struct soap* soap) {
    std::ostringstream printout;
    soap_stream_fault(soap, printout);
    const std::string faultText = printout.str();

    switch (error) {
        case SOAP_MUSTUNDERSTAND:
        case SOAP_NO_METHOD:
            return StrVector(soap->tag) << faultText;
        case SOAP_ZLIB_ERROR:
            return StrVector(soap->tag) << "ZLIB ERROR";
        case SOAP_DEL_METHOD:
            return StrVector(faultText) << kOldDelMethod;
        default:
            return IsHttpStatus(error) ? StrVector(faultText) << error : StrVector(faultText);
    }
}

std::int32_t Describe(const QelExceptBase& error, std::string* textOut, const char* language) {
    if (textOut) {
        *textOut = error.GetText(language);
    }
    return error.GetErrorCode();
}

}  // namespace

std::int32_t QelExceptSoap::ThrowFromSoap(const QelExceptLocation& location, struct soap* soap,
                                          std::string* textOut, const char* language) {
    const int error = soap->error;
    if (error == SOAP_OK) {
        return Describe(QelExceptBase(qelutils::kNoError, location), textOut, language);
    }
    const std::int32_t code =
        Describe(QelExceptSoap(CodeOf(error), location, ArgumentsOf(error, soap)), textOut, language);
    if (const auto flush = g_SoapLogFlush.load()) {
        flush(soap);
    }
    return code;
}

namespace qelutils {

SoapCategory SoapErrorCategory(std::int32_t soapError) {
    switch (soapError) {
        case SOAP_TAG_MISMATCH:
        case SOAP_SYNTAX_ERROR:
        case SOAP_NO_TAG:
        case SOAP_NAMESPACE:
        case SOAP_NULL:
        case SOAP_DUPLICATE_ID:
        case SOAP_MISSING_ID:
        case SOAP_HREF:
        case SOAP_REQUIRED:
        case SOAP_PROHIBITED:
        case SOAP_OCCURS:
        case SOAP_LENGTH:
            return kSoapXmlError;
        case SOAP_CLI_FAULT:
        case SOAP_SVR_FAULT:
        case SOAP_MUSTUNDERSTAND:
        case SOAP_FAULT:
        case SOAP_NO_METHOD:
        case SOAP_VERSIONMISMATCH:
            return kSoapProtocolError;
        case SOAP_EOF:
        case SOAP_TCP_ERROR:
            return kSoapTcpError;
        case SOAP_SSL_ERROR:
            return kSoapSslError;
        case SOAP_ZLIB_ERROR:
            return kSoapZlibError;
        default:
            break;
    }
    if ((soapError >= SOAP_NO_DATA && soapError <= SOAP_HTTP_METHOD) || soapError == SOAP_HTTP_ERROR ||
        IsHttpStatus(soapError)) {
        return kSoapHttpError;
    }
    return soapError >= SOAP_STOP ? kSoapCustomStatus : kSoapOtherError;
}

SoapCategory SoapCodeCategory(std::int32_t code) {
    if (code == kCodeEndOfData) {
        return kSoapTcpError;
    }
    const bool isRuntimeError = code > kCodeOffset && code <= kCodeOffset + SOAP_LENGTH;
    return isRuntimeError ? SoapErrorCategory(code - kCodeOffset) : kSoapOtherError;
}

}  // namespace qelutils
