#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "service/Service.h"
#include "support/Texts.h"

namespace service_test {

/// A proxy whose requests go to memory and whose answers come from there.
class Peer : public qelvanedalwsdlBindingProxy {
public:
    explicit Peer(soap_mode in = service::kInputMode, soap_mode out = service::kOutputMode);

    /// The bytes that the next call receives: a whole HTTP answer, or a body alone.
    void Reply(std::string bytes);
    void ReplyWithBody(std::string_view xml);

    /// A call that sends nothing of note, and reads the first entry of the reply's body into `value`.
    int Receive(const service::Type& type, void* value);

    /// The XML of `value`, under its default tag, as a request carries it; kFailed if the call fails.
    static constexpr char kFailed[] = "failed";
    std::string Written(const service::Type& type, const void* value);

    /// The same for an object of a message class or list class.
    template <typename T>
    int Read(std::string_view xml, T& object) {
        ReplyWithBody(xml);
        return Receive(*service::FindType(T::kTypeId), &object);
    }
    std::string Written(const service::Message& object) {
        return Written(*service::FindType(object.soap_type()), &object);
    }

    /// The last request's header lines, and its body after decompression.
    std::string RequestHeader() const;
    std::string RequestXml() const;
    /// What stands between the tags of the last request's SOAP body.
    std::string RequestBody() const;

    /// How many bytes the runtime receives at a time.
    std::size_t pieceSize = SOAP_BUFLEN;

private:
    std::string request;
    std::string answer;
    std::size_t delivered = 0;
};

/// A SOAP 1.1 envelope that declares the usual prefixes.
std::string Envelope(std::string_view body, std::string_view header = "");

/// An envelope with `content` in a response element, followed by the `independent` elements.
std::string Response(std::string_view content, std::string_view independent = "");

std::string Http(std::string_view body, std::string_view status = "200 OK",
                 std::string_view headerLines = "");

enum class Compression { kGzip, kDeflate };
std::string Compress(std::string_view bytes, Compression format = Compression::kGzip);

}  // namespace service_test
