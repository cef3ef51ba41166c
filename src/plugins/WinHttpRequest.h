#pragma once

#include <stdsoap2.h>
#include <windows.h>
#include <winhttp.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace plugins {

struct CloseInternetHandle {
    void operator()(HINTERNET handle) const { WinHttpCloseHandle(handle); }
};
using InternetHandle = std::unique_ptr<void, CloseInternetHandle>;

/// A text of the system code page as WinHTTP takes it.
std::wstring Wide(std::string_view text);

struct Credentials {
    std::wstring user;
    std::wstring password;
    /// The WINHTTP_AUTH_SCHEME_ flags allowed; 0 allows all.
    DWORD schemes = 0;
};

struct Logins {
    std::optional<Credentials> proxy;
    std::optional<Credentials> server;
};

/// One POST over WinHTTP. Failures are the runtime's error numbers, as WinHttpTransport.h lists them; the
/// system's error or the HTTP status behind one goes to the context's `errnum`.
class WinHttpRequest {
public:
    explicit WinHttpRequest(struct soap& context) : context(context) {}

    /// Prepares the request; nothing is sent yet.
    int Open(HINTERNET root, std::string_view url);
    /// Adds a header line, given with its line end, unless there is one of that name.
    void AddHeader(std::string_view line);
    /// Sends the request, again where WinHTTP or a demand for credentials asks for it, until the status is
    /// 200.
    int Send(std::string_view body, const Logins& logins);
    /// Fills `buffer`, or as much of it as the answer has left, and gives the count in `filled`. Fails with
    /// SOAP_EOF when the answer ends before the length that its Content-Length announces.
    int Read(std::span<char> buffer, std::size_t& filled);

    HINTERNET Handle() const { return request.get(); }

private:
    int Attempt(std::string_view body, DWORD& status);
    int Authenticate(const std::optional<Credentials>& credentials, DWORD target, bool& given);
    int SystemFailure(int error);
    /// The bytes that the answer's header announces; none for a chunked answer or one without a length.
    std::optional<std::uint64_t> AnnouncedLength() const;

    struct soap& context;
    InternetHandle connection;
    InternetHandle request;
    /// What is still to come of an answer of announced length, whose early end WinHTTP takes for its end.
    std::optional<std::uint64_t> bodyDue;
};

}  // namespace plugins
