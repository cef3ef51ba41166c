/*
 * Runs the proxy against memory instead of a network. Connecting clears the recorded request and
 * rewinds the scripted answer, sending appends to the request, and receiving hands out the answer
 * in pieces. Receive and Written each make a whole call with an empty message on the other side,
 * so values pass through the same code as in real operations. An answer set with Reply stays for
 * later calls until it is replaced. The free functions build the envelopes, HTTP messages and
 * compressed bodies that tests use as answers.
 */
#include "service/Peer.h"

#include <zlib.h>

#include <array>
#include <utility>

namespace service_test {
namespace {

// Adding 16 to the window bits makes zlib use the gzip format instead of its own.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr std::string_view kHeaderEnd = "\r\n\r\n";

/// Runs all of `input` through inflate or deflate.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_stream*, int)) {
    // zlib's field is not const, but the input is only read.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::array<char, 16384> piece;
    // A full piece means that more may follow: 40,000 bytes come out as 16384, 16384 and 7232.
    // Output that exactly fills a piece costs one more round.
    do {
        stream.next_out = reinterpret_cast<Bytef*>(piece.data());
        stream.avail_out = piece.size();
        step(&stream, Z_FINISH);
        output.append(piece.data(), piece.size() - stream.avail_out);
    } while (stream.avail_out == 0);
    return output;
}

Peer& PeerOf(soap* context) {
    // Valid only for a context that is a Peer, as it is for the callbacks installed below.
    return *static_cast<Peer*>(context);
}

}  // namespace

Peer::Peer(soap_mode in, soap_mode out) : qelvanedalwsdlBindingProxy(in, out) {
    // Room for a usual request, so that sending does not take part in the tests of failing allocations.
    request.reserve(SOAP_BUFLEN);
    fconnect = [](soap* context, const char*, const char*, int) {
        PeerOf(context).request.clear();
        PeerOf(context).delivered = 0;
        return SOAP_OK;
    };
    fsend = [](soap* context, const char* bytes, std::size_t size) {
        PeerOf(context).request.append(bytes, size);
        return SOAP_OK;
    };
    frecv = [](soap* context, char* buffer, std::size_t size) {
        Peer& peer = PeerOf(context);
        // copy stops at the end of the answer and then returns 0, which the runtime takes as the
        // end of the input. Only connecting rewinds delivered, so a new answer without a new
        // connection is read from the old place.
        size = peer.answer.copy(buffer, std::min(size, peer.pieceSize), peer.delivered);
        peer.delivered += size;
        return size;
    };
}

void Peer::Reply(std::string bytes) {
    answer = std::move(bytes);
}

void Peer::ReplyWithBody(std::string_view xml) {
    Reply(Envelope(xml));
}

int Peer::Receive(const service::Type& type, void* value) {
    const ns2__GetVersion nothing;
    return Call("", service::type_ns2__GetVersion, &nothing, type, value);
}

std::string Peer::Written(const service::Type& type, const void* value) {
    ns2__GetVersionResponse nothing;
    Reply(Response(""));
    // Any error, in sending or in receiving, gives kFailed instead of XML.
    return Call("", type, value, service::type_ns2__GetVersionResponse, &nothing) ? kFailed : RequestBody();
}

std::string Peer::RequestHeader() const {
    return request.substr(0, request.find(kHeaderEnd) + kHeaderEnd.size());
}

std::string Peer::RequestXml() const {
    std::string body = request.substr(RequestHeader().size());
    // The output mode tells whether the body was compressed; the header never is.
    if (omode & SOAP_ENC_ZLIB) {
        z_stream stream{};
        inflateInit2(&stream, kGzipWindow);
        body = Pump(stream, body, inflate);
        inflateEnd(&stream);
    }
    return body;
}

std::string Peer::RequestBody() const {
    const std::string xml = RequestXml();
    // Looks for the ">" after the tag's name, so attributes on the body element do not matter.
    const std::size_t start = xml.find('>', xml.find("<SOAP-ENV:Body")) + 1;
    return xml.substr(start, xml.rfind("</SOAP-ENV:Body>") - start);
}

std::string Envelope(std::string_view body, std::string_view header) {
    // The prefix is env, while the runtime writes SOAP-ENV, so reading has to go by namespace. The
    // text ends inside the value of xmlns:ns2, which the next statement completes.
    std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>)"
                      R"(<env:Envelope xmlns:env="http://schemas.xmlsoap.org/soap/envelope/")"
                      R"( xmlns:SOAP-ENC="http://schemas.xmlsoap.org/soap/encoding/")"
                      R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")"
                      R"( xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:ns1="urn:qelvanedalwsdl")"
                      R"( xmlns:ns2=")";
    xml.append(service::kOperationNamespace).append("\">");
    if (!header.empty()) {
        xml.append("<env:Header>").append(header).append("</env:Header>");
    }
    return xml.append("<env:Body>").append(body).append("</env:Body></env:Envelope>");
}

std::string Response(std::string_view content, std::string_view independent) {
    // The independent elements follow the response inside the body, where an href can refer to
    // them.
    return Envelope(
        std::string("<ns2:Response>").append(content).append("</ns2:Response>").append(independent));
}

std::string Http(std::string_view body, std::string_view status, std::string_view headerLines) {
    std::string answer = "HTTP/1.1 ";
    answer.append(status).append("\r\nContent-Type: text/xml; charset=utf-8\r\n").append(headerLines);
    // The length counts the bytes as given, so a body must be compressed before it gets here. Each
    // of the headerLines has to bring its own line end.
    return answer.append("Content-Length: " + std::to_string(body.size())).append(kHeaderEnd).append(body);
}

std::string Compress(std::string_view bytes, Compression format) {
    constexpr int kMemoryLevel = 8;
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED,
                 format == Compression::kGzip ? kGzipWindow : MAX_WBITS, kMemoryLevel, Z_DEFAULT_STRATEGY);
    std::string compressed = Pump(stream, bytes, deflate);
    deflateEnd(&stream);
    return compressed;
}

}  // namespace service_test
