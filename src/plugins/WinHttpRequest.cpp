/*
 * Carries one HTTP POST through WinHTTP and turns its failures into the SOAP runtime's error
 * numbers. Open must succeed first, because the other steps work on the request handle it creates;
 * headers are added next, Send runs the exchange until a 200 arrives, and Read then drains the
 * answer. Send repeats Attempt and lets Authenticate place credentials on the handle between
 * rounds. It also leaves the announced body length in bodyDue, which Read counts down to tell a
 * complete answer from a cut one.
 */
#include "plugins/WinHttpRequest.h"

#include <algorithm>
#include <utility>

namespace plugins {

namespace {

// Bounds all rounds of one Send together, resends as well as demands for credentials. A proxy
// login followed by a server login takes three: 407, 401, 200.
constexpr int kMaxAttempts = 5;
/// WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_3, which older headers lack.
constexpr DWORD kProtocolTls13 = 0x2000;

// The option sits on the session handle and replaces the earlier mask, so it governs the requests
// opened from that session afterwards.
bool AllowProtocols(HINTERNET root, DWORD protocols) {
    return WinHttpSetOption(root, WINHTTP_OPTION_SECURE_PROTOCOLS, &protocols, sizeof protocols);
}

bool RequireModernTls(HINTERNET root) {
    // A Windows that does not know TLS 1.3 rejects its flag.
    return AllowProtocols(root, WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2 | kProtocolTls13) ||
           AllowProtocols(root, WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2);
}

/// The preferred one of the schemes that both sides accept; 0 when there is none.
DWORD winhttp_select_scheme(DWORD supported, DWORD allowed) {
    // Zero means no restriction here, not an empty set, so it must not reach the bitwise AND.
    const DWORD usable = allowed == 0 ? supported : supported & allowed;
    // The order of the list is the preference, strongest claim first. With NTLM and Basic
    // supported and 0 allowed, NTLM wins; with just Basic allowed, Basic does; with just Digest
    // allowed, the result is 0.
    for (const DWORD scheme :
         {WINHTTP_AUTH_SCHEME_NEGOTIATE, WINHTTP_AUTH_SCHEME_DIGEST, WINHTTP_AUTH_SCHEME_PASSPORT,
          WINHTTP_AUTH_SCHEME_NTLM, WINHTTP_AUTH_SCHEME_BASIC}) {
        if (usable & scheme) {
            return scheme;
        }
    }
    return 0;
}

}  // namespace

std::wstring Wide(std::string_view text) {
    // No character takes fewer bytes than UTF-16 units.
    std::wstring wide(text.size(), L'\0');
    const int size = static_cast<int>(text.size());
    // The count returned excludes a terminator, since the length was passed explicitly. Empty text
    // makes the call give 0, which leaves an empty string.
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), size));
    return wide;
}

int WinHttpRequest::Open(HINTERNET root, std::string_view url) {
    // A length without a buffer asks for a pointer into the URL. The query stays part of the path.
    const std::wstring wideUrl = Wide(url);
    URL_COMPONENTS parts{};
    parts.dwStructSize = sizeof parts;
    parts.dwHostNameLength = parts.dwUrlPathLength = MAXDWORD;
    if (!WinHttpCrackUrl(wideUrl.c_str(), 0, 0, &parts)) {
        return SystemFailure(SOAP_EOF);
    }
    const std::wstring host(parts.lpszHostName, parts.lpszHostName + parts.dwHostNameLength);
    const std::wstring path(parts.lpszUrlPath, parts.lpszUrlPath + parts.dwUrlPathLength);
    const bool secure = parts.nScheme != INTERNET_SCHEME_HTTP;

    connection.reset(WinHttpConnect(root, host.c_str(), parts.nPort, 0));
    // The protocols are set before the request is opened, so that it inherits them. Any scheme
    // other than plain HTTP counts as secure.
    if (!connection || (secure && !RequireModernTls(root))) {
        return SystemFailure(SOAP_EOF);
    }
    request.reset(WinHttpOpenRequest(connection.get(), L"POST", path.c_str(), nullptr, WINHTTP_NO_REFERER,
                                     WINHTTP_DEFAULT_ACCEPT_TYPES,
                                     WINHTTP_FLAG_REFRESH | (secure ? WINHTTP_FLAG_SECURE : 0)));
    return request ? SOAP_OK : SystemFailure(SOAP_EOF);
}

void WinHttpRequest::AddHeader(std::string_view line) {
    const std::wstring wideLine = Wide(line);
    WinHttpAddRequestHeaders(Handle(), wideLine.c_str(), wideLine.size(), WINHTTP_ADDREQ_FLAG_ADD_IF_NEW);
}

int WinHttpRequest::Send(std::string_view body, const Logins& logins) {
    // Both flags live for one Send, so a later exchange may present the same credentials again.
    bool proxyGiven = false;
    bool serverGiven = false;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        DWORD status = 0;
        int error = Attempt(body, status);
        if (error != SOAP_OK) {
            // Attempt returns its ordinary error for a resend too; the system error in errnum is
            // what tells them apart. It is cleared so that a later success does not carry it
            // along.
            if (context.errnum != ERROR_WINHTTP_RESEND_REQUEST) {
                return error;
            }
            context.errnum = 0;
            continue;
        }
        switch (status) {
            case HTTP_STATUS_OK:
                context.errnum = 0;
                bodyDue = AnnouncedLength();
                return SOAP_OK;
            case HTTP_STATUS_DENIED:
                // WinHTTP forgets the proxy's credentials when the server asks for its own.
                if (std::exchange(proxyGiven, false)) {
                    // The flag was just reset, so this second presentation does not count as a
                    // refusal. Its result gives way to that of the server's login below; a
                    // following 407 would then end the exchange.
                    Authenticate(logins.proxy, WINHTTP_AUTH_TARGET_PROXY, proxyGiven);
                }
                error = Authenticate(logins.server, WINHTTP_AUTH_TARGET_SERVER, serverGiven);
                break;
            case HTTP_STATUS_PROXY_AUTH_REQ:
                error = Authenticate(logins.proxy, WINHTTP_AUTH_TARGET_PROXY, proxyGiven);
                break;
            default:
                context.errnum = static_cast<int>(status);
                return SOAP_HTTP_ERROR;
        }
        if (error != SOAP_OK) {
            return error;
        }
    }
    return SOAP_HTTP_ERROR;
}

int WinHttpRequest::Read(std::span<char> buffer, std::size_t& filled) {
    filled = 0;
    while (filled < buffer.size()) {
        DWORD count = 0;
        if (!WinHttpReadData(Handle(), &buffer[filled], buffer.size() - filled, &count)) {
            return SystemFailure(SOAP_NO_DATA);
        }
        if (bodyDue) {
            *bodyDue -= std::min<std::uint64_t>(*bodyDue, count);
        }
        if (count == 0) {
            // Zero bytes mean that WinHTTP sees the end. With 100 announced and 60 received, 40
            // are still due and the result is SOAP_EOF; without an announced length the end is
            // accepted as it is.
            return bodyDue.value_or(0) == 0 ? SOAP_OK : SOAP_EOF;
        }
        filled += count;
    }
    return SOAP_OK;
}

int WinHttpRequest::Attempt(std::string_view body, DWORD& status) {
    // Passing the body's size as both the optional and the total length sends it whole, with no
    // separate write to follow. The caller's bytes must outlive the call to
    // WinHttpReceiveResponse.
    if (!WinHttpSendRequest(Handle(), WINHTTP_NO_ADDITIONAL_HEADERS, 0, const_cast<char*>(body.data()),
                            body.size(), body.size(), reinterpret_cast<DWORD_PTR>(&context))) {
        return SystemFailure(SOAP_HTTP_ERROR);
    }
    if (!WinHttpReceiveResponse(Handle(), nullptr)) {
        return SystemFailure(SOAP_NO_DATA);
    }
    DWORD size = sizeof status;
    if (!WinHttpQueryHeaders(Handle(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                             WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX)) {
        return SystemFailure(SOAP_HTTP_ERROR);
    }
    return SOAP_OK;
}

/// `given` tells that these credentials went out before, and so were refused.
int WinHttpRequest::Authenticate(const std::optional<Credentials>& credentials, DWORD target, bool& given) {
    if (!credentials) {
        return SOAP_PLUGIN_ERROR;
    }
    // The flag is raised before the login is tried, so a second demand from the same side ends
    // Send instead of repeating a refused password.
    if (std::exchange(given, true)) {
        return SOAP_HTTP_ERROR;
    }
    DWORD supported = 0;
    DWORD first = 0;
    DWORD asker = 0;
    if (!WinHttpQueryAuthSchemes(Handle(), &supported, &first, &asker)) {
        return SystemFailure(SOAP_HTTP_ERROR);
    }
    const DWORD scheme = winhttp_select_scheme(supported, credentials->schemes);
    if (scheme == 0) {
        return SOAP_PLUGIN_ERROR;
    }
    if (!WinHttpSetCredentials(Handle(), target, scheme, credentials->user.c_str(),
                               credentials->password.c_str(), nullptr)) {
        return SystemFailure(SOAP_HTTP_ERROR);
    }
    return SOAP_OK;
}

std::optional<std::uint64_t> WinHttpRequest::AnnouncedLength() const {
    // Asked without a buffer, WinHTTP tells only whether the header is there.
    DWORD size = 0;
    // Success, or a failure other than a missing header, means the transfer encoding may be
    // present, and then a Content-Length must not be relied on.
    if (WinHttpQueryHeaders(Handle(), WINHTTP_QUERY_TRANSFER_ENCODING, WINHTTP_HEADER_NAME_BY_INDEX,
                            WINHTTP_NO_OUTPUT_BUFFER, &size, WINHTTP_NO_HEADER_INDEX) ||
        GetLastError() != ERROR_WINHTTP_HEADER_NOT_FOUND) {
        return std::nullopt;
    }
    DWORD length = 0;
    size = sizeof length;
    if (!WinHttpQueryHeaders(Handle(), WINHTTP_QUERY_CONTENT_LENGTH | WINHTTP_QUERY_FLAG_NUMBER,
                             WINHTTP_HEADER_NAME_BY_INDEX, &length, &size, WINHTTP_NO_HEADER_INDEX)) {
        return std::nullopt;
    }
    return length;
}

int WinHttpRequest::SystemFailure(int error) {
    // Must run directly after the failed call, before another system call can replace the thread's
    // last error.
    context.errnum = static_cast<int>(GetLastError());
    return error;
}

}  // namespace plugins
