#pragma once

#include <string_view>

struct soap;

/// The two ways to the service, of which an address chooses one by its start.
enum class Transport {
    /// "https://", in lower case: WinHTTP, with TLS.
    kWinHttp,
    /// "http://", in any letter case: the runtime's own sockets, in the clear.
    kSockets,
    /// Anything else, which neither may carry: the runtime's sockets would send it in the clear too. So is an
    /// address with a blank, which the runtime would cut there.
    kNone,
};

Transport TransportFor(std::string_view url);

/// Gives 0 for an address that its transport carries as it is. Otherwise it leaves an error in the context,
/// with a fault that says why, and gives it: SOAP_SSL_ERROR for an address of no transport, SOAP_HDR for one
/// of 1024 characters or more over the sockets.
int RefuseAddress(struct soap* soap, std::string_view url);
