#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace service {

/// Follows the framing of an answer's body through the bytes that the transport delivers, to tell a whole
/// body from one that the connection cut short. The runtime reads on as long as its XML needs, and takes the
/// end of the connection for the end of the body.
///
/// A transport that consumes the HTTP header itself delivers the body alone; it is then the transport's to
/// report a body that ended early, and only its end is awaited here.
class BodyFrame {
public:
    /// The answer's HTTP header has ended. `rest` is what the last block read holds behind it.
    void OnHeaderEnd(std::optional<std::uint64_t> contentLength, bool chunked, std::string_view rest);
    /// A block that the transport delivered; an empty one is its end.
    void OnRead(std::string_view block);

    /// Whether the transport still has part of the body to deliver.
    bool Awaits() const;
    /// Whether the body has come whole, as far as its framing tells.
    bool Complete() const;

private:
    enum class Framing { kBodyAlone, kLength, kChunks, kClose };
    enum class Chunk { kSize, kExtension, kData, kDataEnd, kLast };

    void TakeChunked(std::string_view bytes);

    Framing framing = Framing::kBodyAlone;
    bool headerEnded = false;
    bool ended = false;
    /// With a Content-Length, the bytes still due; in a chunk, what is left of its data.
    std::uint64_t due = 0;
    Chunk chunk = Chunk::kSize;
};

}  // namespace service
