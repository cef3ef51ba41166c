// Reads arbitrary bytes as the answer of an operation.

#include <array>
#include <cstdint>
#include <cstdlib>

#include "Input.h"
#include "service/Peer.h"

using namespace service_test;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kPrefixSize = 2;
    constexpr std::size_t kSmallPiece = 5;
    if (size < kPrefixSize) {
        return 0;
    }
    const service::Type& type = *Responses()[data[0] % Responses().size()];
    const unsigned flags = data[1];
    const std::string answer(data + kPrefixSize, data + size);

    // Compressing the request would take most of the time.
    Peer peer(flags & kLenient ? SOAP_C_UTFSTRING : service::kInputMode,
              service::kOutputMode & ~SOAP_ENC_ZLIB);
    if (flags & kSmallPieces) {
        peer.pieceSize = kSmallPiece;
    }
    peer.Reply(flags & kCompressed ? Compress(answer) : answer);

    void* response = service::Instantiate(&peer, type);
    if (peer.Receive(type, response) != SOAP_OK) {
        std::array<char, SOAP_TMPLEN> text;
        peer.soap_sprint_fault(text.data(), text.size());
    }
    // Writing follows every pointer that the reading left, and shows that the context is fit for another
    // call.
    if (peer.Written(type, response) == Peer::kFailed) {
        std::abort();
    }
    return 0;
}
