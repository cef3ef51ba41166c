#pragma once

#include <string>

#include "support/HostServer.h"
#include "support/ScriptedServer.h"

/// A scripted server behind real TLS, with a certificate made for the occasion. What it records is all that a
/// client sent behind the handshake.
class TlsServer : public ScriptedServer {
public:
    enum class Kind {
        kTrusted,
        /// The certificate's issuer is unknown.
        kUntrusted,
        kExpired,
        /// The certificate is for another host.
        kMisnamed,
        /// The certificate is sound, but TLS 1.1 is all that the server speaks.
        kTls11,
    };

    /// Also makes the Wine prefix, and nothing else, trust the tests' certificate authority.
    explicit TlsServer(Kind kind = Kind::kTrusted);

    int Port() const override;
    /// "https://localhost:<port>/service"
    std::string Url() const override;

private:
    HostServer front;
};
