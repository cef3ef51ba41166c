// The methods that set a handler up and sign it on. Those that exchange workshop data are in Operations.cpp.

#include "web/qeldalvane/QelDalvane.h"

#include <cstdlib>
#include <utility>

#include "QelUtils/errors/SoapErrors.h"
#include "plugins/MessageLog.h"
#include "plugins/WinHttpTransport.h"
#include "web/qeldalvane/Address.h"
#include "web/qeldalvane/MessageLogFiles.h"
#include "web/qeldalvane/ServiceCall.h"
#include "web/qeldalvane/records/Fields.h"
#include "web/qeldalvane/records/SignOn.h"

namespace {

std::unique_ptr<qelvanedalwsdlBindingProxy> NewProxy() {
    return std::make_unique<qelvanedalwsdlBindingProxy>(service::kInputMode, service::kOutputMode);
}

int RegisterWinHttpPlugin(struct soap* soap) {
    if (const int error = soap_register_plugin(soap, winhttp_plugin)) {
        return error;
    }
    soap->imode |= SOAP_ENC_SSL;
    soap->omode |= SOAP_ENC_SSL;
    return SOAP_OK;
}

int RegisterMessageLogPlugin(struct soap* soap) {
    if (const int error = soap_register_plugin(soap, errlog_plugin)) {
        return error;
    }
    g_SoapLogFlush = soap_errlog_flush;
    return soap_errlog_set_writer(soap, WriteMessageLog);
}

}  // namespace

QelDalvane::QelDalvane() : proxy(NewProxy()) {}

std::uint32_t QelDalvane::Init(const char* url) {
    return Guarded([&] {
        if (initDone) {
            return;
        }
        if (!url) {
            throw CallEnded{WSQDN_ERR_MISSING};
        }
        this->url = url;

        // The plugins go on a new context, so that a failed attempt leaves none behind for the next one.
        // The log comes second, to see the bytes before the transport takes them.
        auto context = NewProxy();
        if (TransportFor(this->url) == Transport::kWinHttp) {
            EndCallOnError(RegisterWinHttpPlugin(context.get()));
        }
        EndCallOnError(RegisterMessageLogPlugin(context.get()));
        proxy = std::move(context);
        initDone = true;
    });
}

std::uint32_t QelDalvane::UserInit(const dv_userdata_type* user) {
    return Guarded([&] {
        CheckRecord(user);
        // Copied first and stored together, so that a failure cannot pair one user's name with another's
        // password.
        std::tie(serviceAliasName, serviceAliasPsw, country) = std::tuple(
            RawText(user->service_alias_name), RawText(user->service_alias_psw), RawText(user->country));
        userGiven = true;

        auto* identification = NewObject<ns1__ClientIdentificationType>(proxy.get());
        FillClientIdentification(identification);
        Exchange(&Proxy::ClientIdentification, Localisation2Soap(proxy.get(), *user), identification);
    });
}

std::uint32_t QelDalvane::GetVersion(dv_version_datatype** out) {
    return Call(out, [&](CallerBlocks& blocks) {
        // The one operation without authentication.
        ns2__GetVersionResponse response{};
        PrepareExchange();
        proxy->GetVersion(response);
        return blocks.Copy(Soap2Version(blocks, Accept(response)));
    });
}

std::uint32_t QelDalvane::ChangePassword(const char* newPassword) {
    if (!newPassword) {
        return WSQDN_ERR_MISSING;
    }
    return Call([&] {
        // Copied first: once the service has the new password, keeping it must not fail.
        std::string password = newPassword;
        Exchange(&Proxy::ChangeServicePassword, Utf8Text(newPassword));
        serviceAliasPsw = std::move(password);
    });
}

std::uint32_t QelDalvane::SetLogLevel(std::uint32_t level) {
    logLevel = level;
    return WSQDN_OK;
}

const char* QelDalvane::GetLastErrorText() {
    // The service's texts may quote the request back.
    try {
        handedOutText = MaskedPasswords(lastError);
    } catch (...) {  // Not enough memory for the copy.
        handedOutText.clear();
    }
    lastError.clear();
    return handedOutText.c_str();
}

void QelDalvane::Delete(void* block) {
    std::free(block);
}

std::uint32_t QelDalvane::EndCall() {
    return Guarded([] {});
}
