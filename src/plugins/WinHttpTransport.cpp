#include "plugins/WinHttpTransport.h"

#include <charconv>
#include <chrono>
#include <utility>

#include "plugins/Guarded.h"
#include "plugins/WinHttpRequest.h"

using plugins::Credentials;
using plugins::Guarded;
using plugins::Logins;

namespace {

constexpr std::size_t kMaxHeaderLine = 4095;

/// A request body as the runtime hands it over. WinHTTP needs it whole, to be able to send it again.
struct Body {
    std::string bytes;
    /// The Content-Length, once it is announced.
    std::optional<std::size_t> expected;
    /// In chunked output, where chunk headers and their data take turns: the next piece is a header.
    bool atChunkHeader = true;
};

struct winhttp_data {
    plugins::InternetHandle root;
    /// The current exchange. The context's `socket` shows its handle, so that the runtime knows it is open.
    std::optional<plugins::WinHttpRequest> request;
    Body body;
    Logins logins;
};

winhttp_data* FindTransport(struct soap* soap) {
    return static_cast<winhttp_data*>(soap_lookup_plugin(soap, kWinHttpPluginId));
}

/// Frees the body's block too, which assigning an empty body would keep.
Body TakeBody(winhttp_data& transport) {
    return std::exchange(transport.body, {});
}

int winhttp_fclose(struct soap* soap) {
    // When it gives up copying a context, the runtime closes the copy, which has the callbacks but no plugin.
    if (winhttp_data* transport = FindTransport(soap)) {
        transport->request.reset();
        TakeBody(*transport);
    }
    soap->socket = SOAP_INVALID_SOCKET;
    return SOAP_OK;
}

SOAP_SOCKET winhttp_fopen(struct soap* soap, const char* endpoint, const char* /*host*/, int /*port*/) {
    winhttp_data& transport = *FindTransport(soap);
    soap->error =
        Guarded([&] { return transport.request.emplace(*soap).Open(transport.root.get(), endpoint); });
    if (soap->error != SOAP_OK) {
        transport.request.reset();
        return SOAP_INVALID_SOCKET;
    }
    return reinterpret_cast<SOAP_SOCKET>(transport.request->Handle());
}

int PostHeader(winhttp_data& transport, std::string_view name, std::string_view value) {
    // WinHTTP writes these two itself, and knows better: it has the true port and keeps connections for
    // reuse.
    if (name == "Host" || name == "Connection") {
        return SOAP_OK;
    }
    if (name == "Content-Length") {
        std::from_chars(value.data(), value.data() + value.size(), transport.body.expected.emplace());
    }
    const std::string line = std::string(name).append(": ").append(value).append("\r\n");
    if (line.size() > kMaxHeaderLine) {
        return SOAP_EOM;
    }
    transport.request->AddHeader(line);
    return SOAP_OK;
}

/// A name alone is the request line, and neither name nor value the end of the header.
int winhttp_fposthdr(struct soap* soap, const char* name, const char* value) {
    winhttp_data& transport = *FindTransport(soap);
    if (!transport.request) {
        return SOAP_EOF;
    }
    if (name && value) {
        return Guarded([&] { return PostHeader(transport, name, value); });
    }
    if (name) {
        TakeBody(transport);
    }
    return SOAP_OK;
}

/// Collects a piece of the body, and sends the request with the last one.
int SendPiece(winhttp_data& transport, std::string_view piece, bool chunked) {
    Body& body = transport.body;
    bool complete = false;
    if (chunked) {
        complete = std::exchange(body.atChunkHeader, !body.atChunkHeader) && piece.starts_with("\r\n0\r\n");
    } else if (!body.expected) {
        return SOAP_EOM;
    } else if (body.bytes.empty() && piece.size() == *body.expected) {
        TakeBody(transport);
        return transport.request->Send(piece, transport.logins);
    } else {
        body.bytes.reserve(*body.expected);
        complete = body.bytes.size() + piece.size() >= *body.expected;
    }
    body.bytes += piece;
    return complete ? transport.request->Send(TakeBody(transport).bytes, transport.logins) : SOAP_OK;
}

int winhttp_fsend(struct soap* soap, const char* piece, std::size_t size) {
    winhttp_data& transport = *FindTransport(soap);
    if (!transport.request) {
        return SOAP_EOF;
    }
    // The runtime flushes its buffer even when that is empty.
    if (size == 0) {
        return SOAP_OK;
    }
    const bool chunked = (soap->omode & SOAP_IO) == SOAP_IO_CHUNK;
    return soap->error = Guarded([&] { return SendPiece(transport, {piece, size}, chunked); });
}

std::size_t winhttp_frecv(struct soap* soap, char* buffer, std::size_t size) {
    winhttp_data& transport = *FindTransport(soap);
    std::size_t count = 0;
    const int error = transport.request ? transport.request->Read({buffer, size}, count) : SOAP_NO_DATA;
    if (error != SOAP_OK) {
        soap->error = error;
        return 0;
    }
    return count;
}

int winhttp_copy(struct soap* /*soap*/, struct soap_plugin* /*copy*/, struct soap_plugin* /*original*/) {
    return SOAP_FATAL_ERROR;
}

void winhttp_delete(struct soap* /*soap*/, struct soap_plugin* plugin) {
    const std::unique_ptr<winhttp_data> transport(static_cast<winhttp_data*>(plugin->data));
}

void winhttp_set_timeout(HINTERNET root, DWORD option, int seconds) {
    if (seconds > 0) {
        auto milliseconds =
            static_cast<DWORD>(std::chrono::milliseconds(std::chrono::seconds(seconds)).count());
        WinHttpSetOption(root, option, &milliseconds, sizeof milliseconds);
    }
}

int winhttp_init(struct soap* soap, winhttp_data& transport) {
    transport.root.reset(WinHttpOpen(L"gSOAP", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                                     WINHTTP_NO_PROXY_BYPASS, 0));
    if (!transport.root) {
        soap->errnum = static_cast<int>(GetLastError());
        soap->error = SOAP_HTTP_ERROR;
        return SOAP_EOM;
    }
    winhttp_set_timeout(transport.root.get(), WINHTTP_OPTION_CONNECT_TIMEOUT, soap->connect_timeout);
    winhttp_set_timeout(transport.root.get(), WINHTTP_OPTION_RECEIVE_TIMEOUT, soap->recv_timeout);
    // The wait for the answer's header has a time-out of its own.
    winhttp_set_timeout(transport.root.get(), WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, soap->recv_timeout);
    winhttp_set_timeout(transport.root.get(), WINHTTP_OPTION_SEND_TIMEOUT, soap->send_timeout);

    // The runtime discards a second registration, which must not displace hooks that wrap the first.
    if (!FindTransport(soap)) {
        soap->fopen = winhttp_fopen;
        soap->fposthdr = winhttp_fposthdr;
        soap->fsend = winhttp_fsend;
        soap->frecv = winhttp_frecv;
        soap->fclose = winhttp_fclose;
    }
    return SOAP_OK;
}

int SetCredentials(struct soap* soap, std::optional<Credentials> Logins::*whose, const char* user,
                   const char* password, std::uint32_t schemes) {
    winhttp_data* transport = FindTransport(soap);
    const auto store = [&] {
        transport->logins.*whose = Credentials{plugins::Wide(user), plugins::Wide(password), schemes};
        return SOAP_OK;
    };
    if (!transport || !user || !password || Guarded(store) != SOAP_OK) {
        return soap->error = SOAP_PLUGIN_ERROR;
    }
    return SOAP_OK;
}

}  // namespace

int winhttp_plugin(struct soap* soap, struct soap_plugin* plugin, void* /*argument*/) {
    return Guarded([&] {
        auto transport = std::make_unique<winhttp_data>();
        if (const int error = winhttp_init(soap, *transport)) {
            return error;
        }
        plugin->id = kWinHttpPluginId;
        plugin->fcopy = winhttp_copy;
        plugin->fdelete = winhttp_delete;
        plugin->data = transport.release();
        return SOAP_OK;
    });
}

int winhttp_set_proxy_credentials(struct soap* soap, const char* user, const char* password,
                                  std::uint32_t schemes) {
    return SetCredentials(soap, &Logins::proxy, user, password, schemes);
}

int winhttp_set_server_credentials(struct soap* soap, const char* user, const char* password,
                                   std::uint32_t schemes) {
    return SetCredentials(soap, &Logins::server, user, password, schemes);
}
