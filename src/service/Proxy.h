#pragma once

#include <stdsoap2.h>

#include <cstddef>
#include <cstdio>
#include <iosfwd>
#include <optional>

#include "service/BodyFrame.h"
#include "service/Type.h"

namespace service {

/// The modes in which the service is spoken to: compressed and in UTF-8 both ways, answers read strictly,
/// empty texts left out of requests.
inline constexpr soap_mode kInputMode = SOAP_ENC_ZLIB | SOAP_XML_STRICT | SOAP_C_UTFSTRING;
inline constexpr soap_mode kOutputMode = SOAP_ENC_ZLIB | SOAP_C_UTFSTRING | SOAP_C_NILSTRING;

/// A SOAP context that makes calls; the generated binding proxy adds a method for each operation.
///
/// An operation returns SOAP_OK or an error, which it also leaves in `error`: one of the runtime's numbers,
/// or an HTTP status. A fault gives SOAP_CLI_FAULT or SOAP_SVR_FAULT for the envelope's Client or Server
/// code (Sender or Receiver), and SOAP_FAULT for any other. The answer belongs to the context until
/// destroy(); its `return_` is null if the service sent none.
class Proxy : public soap {
public:
    Proxy() : Proxy(SOAP_IO_DEFAULT) {}
    explicit Proxy(soap_mode both) : Proxy(both, both) {}
    Proxy(soap_mode in, soap_mode out) { Initialise(in, out); }
    /// Takes over the settings of `other`.
    explicit Proxy(const soap& other) : soap(other) {}
    virtual ~Proxy() { Proxy::destroy(); }

    /// Frees everything that the context has made for requests and answers.
    virtual void destroy();

    /// Drops the header of the last answer, which the next request would otherwise carry.
    virtual void soap_noheader() { header = nullptr; }

    /// The last fault and its texts; null when there is none.
    virtual const SOAP_ENV__Fault* soap_fault() { return fault; }
    virtual const char* soap_fault_string() { return ::soap_fault_string(this); }
    virtual const char* soap_fault_detail() { return ::soap_fault_detail(this); }

    virtual int soap_close_socket() { return soap_closesock(this); }

    /// Describe the last error.
    virtual void soap_print_fault(std::FILE* file) { ::soap_print_fault(this, file); }
    virtual void soap_stream_fault(std::ostream& stream) { ::soap_stream_fault(this, stream); }
    virtual char* soap_sprint_fault(char* buffer, std::size_t size) {
        return ::soap_sprint_fault(this, buffer, size);
    }

    /// Where the next request goes; not owned. An operation that finds it null sets it to the default.
    const char* soap_endpoint = nullptr;

protected:
    /// Sets the modes, the namespaces and the time-outs, and forgets the endpoint.
    void Initialise(soap_mode in, soap_mode out);

    /// One exchange.
    int Call(const char* soapAction, const Type& requestType, const void* request, const Type& responseType,
             void* response);

private:
    int SendRequest(const char* soapAction, const Type& type, const void* request);
    static int WriteHeaderLine(soap* context, const char* name, const char* value);

    /// What WriteHeaderLine stands in for while a request's HTTP header is written, by whichever transport.
    decltype(fposthdr) usualHeaderWriter = nullptr;

    int BeginAnswer();
    /// Reads what the framing says is still to come of the body, and fails if it does not come whole.
    int FinishBody();
    static int ParseHeaderLine(soap* context, const char* name, const char* value);
    static int ParseHeader(soap* context);
    static std::size_t Receive(soap* context, char* buffer, std::size_t size);

    /// What ParseHeaderLine stands in for while an answer's HTTP header is read.
    decltype(fparsehdr) usualHeaderParser = nullptr;
    /// What ParseHeader and Receive stand in for while an answer is read.
    decltype(fparse) usualParser = nullptr;
    decltype(frecv) usualReceiver = nullptr;

    BodyFrame frame;
    /// The Content-Length of the answer being read.
    std::optional<ULONG64> contentLength;
};

}  // namespace service
