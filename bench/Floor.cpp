#include "Floor.h"

#define ZLIB_CONST
#include <zlib.h>

#include <memory>
#include <string_view>
#include <utility>

#include "Require.h"
#include "support/Sockets.h"

namespace {

constexpr std::size_t kBlockSize = 65536;
constexpr int kLevel = 6;
constexpr int kMemoryLevel = 8;
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr std::string_view kHeadEnd = "\r\n\r\n";

void SetInput(z_stream& stream, std::string_view bytes) {
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = bytes.size();
}

void SetOutput(z_stream& stream, char* room, std::size_t size) {
    stream.next_out = reinterpret_cast<Bytef*>(room);
    stream.avail_out = size;
}

}  // namespace

Floor::Floor(int port, ReceivedRequest sent, std::size_t answerSize)
    : port(port),
      request(std::move(sent)),
      answerSize(answerSize),
      // A byte to spare, which zlib needs to tell that it has finished.
      message(request.head + std::string(request.rawBody.size() + 1, '\0')),
      received(kBlockSize),
      inflated(kBlockSize) {}

void Floor::Exchange() {
    Compress();
    const Socket connection(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
    const sockaddr_in address = LoopbackAddress(port);
    const auto size = static_cast<int>(request.head.size() + request.rawBody.size());
    Require(connect(connection.handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                send(connection.handle, message.data(), size, 0) == size,
            "The floor cannot send its request.");
    Receive(connection);
}

void Floor::Compress() {
    z_stream stream{};
    deflateInit2(&stream, kLevel, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> end(&stream, deflateEnd);
    SetInput(stream, request.body);
    SetOutput(stream, &message[request.head.size()], message.size() - request.head.size());
    Require(deflate(&stream, Z_FINISH) == Z_STREAM_END && stream.total_out == request.rawBody.size(),
            "The floor's request does not compress to the size of the library's.");
}

void Floor::Receive(const Socket& connection) {
    const auto nextBlock = [&] {
        const int count = recv(connection.handle, received.data(), static_cast<int>(received.size()), 0);
        Require(count > 0, "The floor's answer ends early.");
        return std::string_view(received.data(), count);
    };
    // The server sends its answer in one piece, so the head comes whole.
    const std::string_view first = nextBlock();
    const std::size_t headEnd = first.find(kHeadEnd);
    Require(headEnd != first.npos, "The floor's answer has no head.");

    z_stream stream{};
    inflateInit2(&stream, kGzipWindowBits);
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> end(&stream, inflateEnd);
    SetInput(stream, first.substr(headEnd + kHeadEnd.size()));
    int status = Z_OK;
    while (status == Z_OK) {
        if (stream.avail_in == 0) {
            SetInput(stream, nextBlock());
        }
        SetOutput(stream, inflated.data(), inflated.size());
        status = inflate(&stream, Z_NO_FLUSH);
    }
    Require(status == Z_STREAM_END && stream.total_out == answerSize, "The floor's answer is damaged.");
}
