#include "service/Proxy.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "service/Elements.h"
#include "service/Engine.h"
#include "service/Types.h"

namespace service {
namespace {

constexpr int kTimeoutSeconds = 300;
constexpr ULONG64 kMaxErrorPageSize = 64 * 1024;
constexpr char kSoapEncoding[] = "http://schemas.xmlsoap.org/soap/encoding/";

/// The failures that the runtime lets through, for the fault that they should carry.
constexpr int kBadRequest = 400;
constexpr int kInternalServerError = 500;

/// The levels that are open when the reader stands among the body's entries.
constexpr unsigned kBodyLevel = 2;

/// Puts a hook of ours in one of the context's callbacks for a scope. The callback that it stands in for is
/// kept in `usual`, for the hook to call, and is put back at the end.
template <class Callback>
class StandIn {
public:
    StandIn(Callback& slot, Callback& usual, Callback hook) : slot(slot), usual(usual) {
        usual = std::exchange(slot, hook);
    }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    ~StandIn() { slot = usual; }

private:
    Callback& slot;
    const Callback& usual;
};

/// The runtime carries on without some of the things that it fails to allocate.
int Allocated(soap* context, const void* block) {
    return block ? SOAP_OK : context->error = SOAP_EOM;
}

/// The encoding style stands on the envelope, as the service has always had it. The runtime writes it on the
/// next element once it is asked to, and asks for it on the body itself, which is therefore begun with no
/// style to write.
int WriteEnvelope(soap* context, const Type& type, const void* request) {
    const char* const style = context->encodingStyle;
    context->encoding = static_cast<short>(context->version == 1);
    if (soap_envelope_begin_out(context) || soap_putheader(context)) {
        return context->error;
    }
    context->encodingStyle = nullptr;
    const int bodyError = soap_body_begin_out(context);
    context->encodingStyle = style;
    const bool failed = bodyError || Put(context, type, request, nullptr, nullptr) ||
                        soap_body_end_out(context) || soap_envelope_end_out(context);
    return failed ? context->error : SOAP_OK;
}

/// Marks the request, and measures it if the mode needs its length first. A compressed request does not: the
/// runtime stores it, so it is written and compressed once.
int Prepare(soap* context, const Type& type, const void* request) {
    soap_begin(context);
    context->fault = nullptr;
    context->encodingStyle = kSoapEncoding;
    soap_serializeheader(context);
    Mark(context, type, request);
    const bool failed = context->error || soap_begin_count(context) ||
                        Allocated(context, context->local_namespaces) ||
                        ((context->mode & SOAP_IO_LENGTH) && WriteEnvelope(context, type, request)) ||
                        soap_end_count(context);
    return failed ? context->error : SOAP_OK;
}

int Connect(soap* context, const char* endpoint, const char* action) {
#ifdef _WIN32
    // With a time-out the runtime waits for its socket to become writable, which on Windows a refused one
    // never does. A blocking connect reports the refusal at once, and the system gives up well within the
    // time-out.
    const int timeout = std::exchange(context->connect_timeout, 0);
    const int error = soap_connect(context, endpoint, action);
    context->connect_timeout = timeout;
    return error;
#else
    return soap_connect(context, endpoint, action);
#endif
}

/// Without a host the runtime would talk to the standard streams, password and all.
int RequireHost(soap* context) {
    return *context->host ? SOAP_OK
                          : soap_set_sender_error(context, "The address names no host", nullptr, SOAP_EOF);
}

int Send(soap* context, const char* endpoint, const char* action, const Type& type, const void* request) {
    const bool failed = Connect(context, endpoint, action) || RequireHost(context) ||
                        Allocated(context, context->action) || WriteEnvelope(context, type, request) ||
                        soap_end_send(context);
    return failed ? context->error : SOAP_OK;
}

/// Reads up to the start tag of the body's first entry. The root is checked here because the runtime takes
/// any XML for an answer, and reports a cut one by its HTTP status.
int OpenBody(soap* context) {
    if (Allocated(context, context->local_namespaces) || soap_peek_element(context)) {
        return context->error;
    }
    if (!HasTag(context, "Envelope")) {
        return context->error = SOAP_TAG_MISMATCH;
    }
    if (!HasTag(context, "SOAP-ENV:Envelope") || soap_envelope_begin_in(context) || context->version == 0) {
        return context->error = SOAP_VERSIONMISMATCH;
    }
    if (soap_recv_header(context) || PeekElement(context) || soap_body_begin_in(context)) {
        return context->error;
    }
    return context->body ? PeekElement(context) : context->error = SOAP_NO_TAG;
}

/// Reads to the end of the message, which checks the compression's checksum and resolves the references.
int CloseBody(soap* context) {
    if (EndElement(context, "Body") == SOAP_OK && EndElement(context, "Envelope") == SOAP_OK) {
        soap_end_recv(context);
    }
    return context->error;
}

bool IsAtFault(soap* context) {
    const int error = context->error;
    const bool found = (error == SOAP_OK || error == SOAP_TAG_MISMATCH) && context->peeked &&
                       context->level == kBodyLevel && HasTag(context, "SOAP-ENV:Fault");
    context->error = error;
    return found;
}

/// Not soap_recv_fault, which knows a fault's code only if the peer uses our prefix for the envelope, and
/// reports a fault that it cannot read by the HTTP status, which may be 200.
///
/// Callers tell a fault only as the client's, the server's or another: every other code, MustUnderstand and
/// VersionMismatch among them, gives SOAP_FAULT. The code is a qualified name whose prefix the reader has
/// replaced by ours for its namespace, so the namespace decides, whatever prefix the peer chose.
int ReadFault(soap* context) {
    static constexpr std::pair<std::string_view, int> kErrors[] = {
        {"SOAP-ENV:Client", SOAP_CLI_FAULT},
        {"SOAP-ENV:Sender", SOAP_CLI_FAULT},
        {"SOAP-ENV:Server", SOAP_SVR_FAULT},
        {"SOAP-ENV:Receiver", SOAP_SVR_FAULT},
    };
    if (soap_getfault(context) || CloseBody(context) == SOAP_EOM) {
        return context->error;
    }
    const char* code = *soap_faultcode(context);
    for (const auto& [name, error] : kErrors) {
        if (code && code == name) {
            return error;
        }
    }
    return SOAP_FAULT;
}

int ReadAnswer(soap* context, const Type& type, void* response) {
    const bool httpFailed = context->status == kBadRequest || context->status == kInternalServerError;
    if (OpenBody(context) == SOAP_OK && !IsAtFault(context) && !httpFailed &&
        Get(context, type, response, nullptr, nullptr)) {
        return CloseBody(context);
    }
    if (IsAtFault(context)) {
        return ReadFault(context);
    }
    if (httpFailed && context->error != SOAP_EOM) {
        return context->status;
    }
    // The runtime blames the syntax when the input ends inside an attribute.
    return context->error == SOAP_SYNTAX_ERROR && context->recverror ? context->recverror : context->error;
}

}  // namespace

void Proxy::destroy() {
    soap_destroy(this);
    soap_end(this);
}

void Proxy::Initialise(soap_mode in, soap_mode out) {
    imode = in;
    mode = omode = out;
    soap_endpoint = nullptr;
    namespaces = ::namespaces;
    connect_timeout = send_timeout = recv_timeout = kTimeoutSeconds;
    sndbuf = rcvbuf = 0;  // The system sizes the socket buffers better than one fixed figure does.
}

/// Gives the service the header lines that it has always been sent. The runtime's own lines give another
/// version as the user agent, list the encodings without a space, and add a Connection line, which the
/// service never had; without keep-alive a connection serves one exchange in any case.
int Proxy::WriteHeaderLine(soap* context, const char* name, const char* value) {
    static constexpr std::pair<std::string_view, const char*> kValues[] = {
        {"User-Agent", "gSOAP/2.7"},
        {"Accept-Encoding", "gzip, deflate"},
    };
    if (name && value) {
        if (std::string_view(name) == "Connection") {
            return SOAP_OK;
        }
        for (const auto& [line, wanted] : kValues) {
            value = line == name ? wanted : value;
        }
    }
    return static_cast<Proxy*>(context)->usualHeaderWriter(context, name, value);
}

int Proxy::SendRequest(const char* soapAction, const Type& type, const void* request) {
    const StandIn writer(fposthdr, usualHeaderWriter, WriteHeaderLine);
    return Send(this, soap_endpoint, soapAction, type, request);
}

/// Passes on only the lines that say how the body is framed. Others would have the runtime answer the peer,
/// change how later requests are compressed, or take the body apart as MIME, which it does not do safely.
int Proxy::ParseHeaderLine(soap* context, const char* name, const char* value) {
    constexpr std::array kFraming = {"Connection", "Content-Encoding", "Content-Length", "Transfer-Encoding"};
    if (std::ranges::none_of(kFraming, [name](const char* wanted) { return !soap_tag_cmp(name, wanted); })) {
        return SOAP_OK;
    }
    auto& proxy = *static_cast<Proxy*>(context);
    const int result = proxy.usualHeaderParser(context, name, value);
    if (!soap_tag_cmp(name, "Content-Length")) {
        proxy.contentLength = context->length;
    }
    // The runtime's one use of the length is to allocate room for an error page, before any of it has come.
    context->length = std::min(context->length, kMaxErrorPageSize);
    return result;
}

int Proxy::ParseHeader(soap* context) {
    auto& proxy = *static_cast<Proxy*>(context);
    const int result = proxy.usualParser(context);
    const bool chunked = (context->imode & SOAP_IO) == SOAP_IO_CHUNK;
    proxy.frame.OnHeaderEnd(proxy.contentLength, chunked,
                            {context->buf + context->bufidx, context->buflen - context->bufidx});
    return result;
}

std::size_t Proxy::Receive(soap* context, char* buffer, std::size_t size) {
    auto& proxy = *static_cast<Proxy*>(context);
    const std::size_t count = proxy.usualReceiver(context, buffer, size);
    proxy.frame.OnRead({buffer, count});
    return count;
}

int Proxy::BeginAnswer() {
    const StandIn parser(fparsehdr, usualHeaderParser, ParseHeaderLine);
    error = soap_begin_recv(this);
    return !error && (mode & SOAP_ENC_MIME) ? error = SOAP_MIME_ERROR : error;
}

int Proxy::FinishBody() {
    std::array<char, SOAP_BUFLEN> block;
    while (error == SOAP_OK && frame.Awaits() && Receive(this, block.data(), block.size()) > 0) {
    }
    if (error == SOAP_OK && !frame.Complete()) {
        return soap_set_receiver_error(this, "The answer ended before its body did", nullptr, SOAP_EOF);
    }
    return error;
}

int Proxy::Call(const char* soapAction, const Type& requestType, const void* request,
                const Type& responseType, void* response) {
    soap_endpoint = soap_endpoint ? soap_endpoint : kDefaultEndpoint;
    if (Prepare(this, requestType, request)) {
        return error;
    }
    if (SendRequest(soapAction, requestType, request) == SOAP_OK) {
        Reset(this, responseType, response);
        // A complete XML answer can still be a cut one, which the runtime would not notice.
        frame = {};
        contentLength.reset();
        const StandIn parser(fparse, usualParser, ParseHeader);
        const StandIn receiver(frecv, usualReceiver, Receive);
        error = BeginAnswer() ? error : ReadAnswer(this, responseType, response);
        error = error ? error : FinishBody();
    }
    if (soap_closesock(this) == SOAP_OK) {
        // The parser still holds a copy of the longest attribute, which can be a whole attachment.
        soap_free_temp(this);
    }
    return error;
}

}  // namespace service
