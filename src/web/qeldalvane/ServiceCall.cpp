/*
 * Does the work around an exchange: tests the sign-on, builds the authentication, prepares and
 * labels the proxy's context, and turns failures into result codes. Failures travel as exceptions
 * up to ReportCurrentException. CallEnded carries a finished code and leaves lastError alone,
 * while the other exceptions get their text there. CheckExchange reads the proxy's error field, so
 * it has to follow the step that it judges.
 */
#include "web/qeldalvane/ServiceCall.h"

#include <new>

#include "QelUtils/text/CodePages.h"
#include "plugins/MessageLog.h"
#include "web/qeldalvane/Address.h"
#include "web/qeldalvane/records/Fields.h"

using namespace qelutils;

namespace {

/// The library's own text for one of the service's error codes.
std::string ServiceErrorText(std::uint32_t errorcode, const QelExceptLocation& position) {
    // Code 1 gives 2799 + 1 = 2800, and code 5 gives 2804.
    constexpr std::uint32_t kCodeOffset = 2799;  // The service's code 1 is the first of QelExceptDalv.
    return QelExceptDalv(static_cast<std::int32_t>(kCodeOffset + errorcode), position, {}).GetText(nullptr);
}

std::string UnknownErrorText(const QelExceptLocation& position) {
    return QelExceptBase(kErrUnknown, position).GetText(nullptr);
}

}  // namespace

std::int32_t ReportServiceError(struct soap* soap, LONG64 errorcode, const QelExceptLocation& position,
                                const std::string* answerError, std::string* lastErrorOut) {
    if (errorcode == 0) {
        return WSQDN_OK;
    }
    // A result has 32 bits, and a failure must not turn into 0 by being cut to them.
    const std::int32_t code = Low32(errorcode);
    // For example, 4294967296 is not 0 but its low 32 bits are, so it becomes kErrUnknown, while
    // 4294967301 becomes 5.
    const std::int32_t result = code != 0 ? code : kErrUnknown;

    std::string message;
    // Only a null pointer selects the library's text; an empty answer text is used as it is.
    if (answerError) {
        message = Utf8ToAnsi(*answerError, /*throwOnError=*/false);
    } else {
        message = code != 0 ? ServiceErrorText(code, position) : UnknownErrorText(position);
    }
    // Logged before the move below, which takes the text away.
    soap_errlog_write(soap, result, message.c_str());
    if (lastErrorOut) {
        *lastErrorOut = std::move(message);
    }
    return result;
}

std::int32_t LogException(struct soap* soap, const QelExceptBase& error) {
    if (error.GetErrorCode() != kNoError) {
        soap_errlog_write(soap, error.GetErrorCode(), error.what());
    }
    return error.GetErrorCode();
}

void QelDalvane::RequireSignOn() const {
    if (!initDone) {
        throw CallEnded{WSQDN_ERR_NOT_INITIALISED};
    }
    if (!userGiven) {
        throw CallEnded{WSQDN_ERR_NO_USER};
    }
}

ns1__AuthType* QelDalvane::Authentication() {
    auto* auth = NewObject<ns1__AuthType>(proxy.get());
    auth->service_alias_name = Utf8Text(serviceAliasName.c_str());
    auth->service_alias_psw = Utf8Text(serviceAliasPsw.c_str());
    auth->country = Utf8Text(country.c_str());
    return auth;
}

void QelDalvane::PrepareExchange() {
    // The context only borrows these characters, so url must not change during an exchange.
    proxy->soap_endpoint = url.c_str();
    // Fails before Init has succeeded, when the context has no log.
    EndCallOnError(soap_errlog_set_level(proxy.get(), static_cast<std::uint16_t>(logLevel)));
    if (RefuseAddress(proxy.get(), url) != SOAP_OK) {
        // Throws only if the refusal is also recorded in proxy->error.
        CheckExchange();
    }
}

void QelDalvane::LabelExchange() {
    callLabel.SetNow();
    const std::string label = callLabel.AsString(/*local=*/true, /*longTime=*/true, /*longDate=*/false);
    soap_errlog_set_text(proxy.get(), label.c_str());
}

void QelDalvane::CheckExchange() {
    if (proxy->error != SOAP_OK) {
        soap_errlog_flush(proxy.get());
        const std::int32_t code = QelExceptSoap::ThrowFromSoap(Position(), proxy.get(), &lastError, nullptr);
        throw CallEnded{static_cast<std::uint32_t>(code)};
    }
}

// Call it only while an exception is being handled, as a bare throw otherwise terminates the
// process. The std::bad_alloc branch must stay ahead of std::exception, its base, which would
// catch it first.
std::uint32_t QelDalvane::ReportCurrentException() {
    try {
        throw;
    } catch (const CallEnded& ended) {
        return ended.result;
    } catch (const QelExceptBase& error) {
        lastError = error.GetText(nullptr);
        return LogException(proxy.get(), error);
    } catch (const std::bad_alloc&) {
        lastError = UnknownErrorText(Position());
    } catch (const std::exception& error) {
        lastError = error.what();
    } catch (...) {
        lastError = UnknownErrorText(Position());
    }
    return WSQDN_ERR_UNEXPECTED;
}
