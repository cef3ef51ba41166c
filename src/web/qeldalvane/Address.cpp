#include "web/qeldalvane/Address.h"

#include <stdsoap2.h>

#include "QelUtils/text/LetterCase.h"

Transport TransportFor(std::string_view url) {
    constexpr std::string_view kPlain = "http://";
    // The runtime takes a blank for the end of one address and the start of another to try, so either
    // transport would post to what stands before it.
    if (url.find(' ') != std::string_view::npos) {
        return Transport::kNone;
    }
    if (url.starts_with("https://")) {
        return Transport::kWinHttp;
    }
    return qelutils::ToLower(url.substr(0, kPlain.size())) == kPlain ? Transport::kSockets : Transport::kNone;
}

int RefuseAddress(struct soap* soap, std::string_view url) {
    const Transport transport = TransportFor(url);
    if (transport == Transport::kNone) {
        return soap_set_sender_error(soap,
                                     "The address begins with neither https:// nor http://, or holds a blank",
                                     nullptr, SOAP_SSL_ERROR);
    }
    // The runtime keeps its own copies of host and path, and on its sockets posts to what fits of them.
    if (transport == Transport::kSockets && url.size() >= sizeof(soap->path)) {
        return soap_set_sender_error(soap, "The address is too long for plain HTTP", nullptr, SOAP_HDR);
    }
    return SOAP_OK;
}
