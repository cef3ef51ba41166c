#include "support/TlsServer.h"

#include <windows.h>

#include <wincrypt.h>

#include <array>
#include <stdexcept>

namespace {

std::string NameOf(TlsServer::Kind kind) {
    constexpr std::array kNames = {"trusted", "untrusted", "expired", "misnamed", "tls1.1"};
    return kNames.at(static_cast<std::size_t>(kind));
}

struct CloseStore {
    void operator()(HCERTSTORE store) const { CertCloseStore(store, 0); }
};

void Trust(const std::string& hexCertificate) {
    std::vector<BYTE> certificate;
    for (std::size_t i = 0; i < hexCertificate.size(); i += 2) {
        certificate.push_back(std::stoi(hexCertificate.substr(i, 2), nullptr, 16));
    }
    const std::unique_ptr<void, CloseStore> roots(
        CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, CERT_SYSTEM_STORE_CURRENT_USER, L"ROOT"));
    if (!roots ||
        !CertAddEncodedCertificateToStore(roots.get(), X509_ASN_ENCODING, certificate.data(),
                                          certificate.size(), CERT_STORE_ADD_USE_EXISTING, nullptr)) {
        throw std::runtime_error("Cannot trust the tests' certificate authority.");
    }
}

}  // namespace

TlsServer::TlsServer(Kind kind)
    : front("tls_front.py", {std::to_string(ScriptedServer::Port()), NameOf(kind)}) {
    Trust(front.Facts().at(1));
}

int TlsServer::Port() const {
    return std::stoi(front.Facts().at(0));
}

std::string TlsServer::Url() const {
    return "https://localhost:" + std::to_string(Port()) + "/service";
}
