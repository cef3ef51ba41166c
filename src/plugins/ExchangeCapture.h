#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plugins {

/// A message that arrives in pieces and is seldom read. The pieces are joined only when it is, so that
/// growing neither moves nor doubles a large message.
class Capture {
public:
    void Append(std::string_view piece);
    /// Takes back the last `count` bytes.
    void Shorten(std::size_t count);
    /// Whether there is no text: no bytes, or a zero byte first.
    bool Empty() const;
    /// The whole message, which leaves the capture empty.
    std::string Take();

private:
    std::vector<std::string> pieces;
};

/// The request and the answer of one exchange, put together from what the runtime shows its callbacks.
///
/// The runtime shows an answer twice: as the blocks it reads, and as the blocks it is about to parse, which
/// are free of chunk framing and compression. But the latter begin with raw blocks too, for as long as it
/// does not know the encoding. So the blocks read count until the HTTP header ends or gzip begins, and the
/// blocks to parse from there on.
class ExchangeCapture {
public:
    void OnRead(std::string_view block) noexcept;
    /// `unread` bytes of the last block read lie behind the HTTP header.
    void OnHeaderEnd(std::size_t unread) noexcept;
    void OnParse(std::string_view block, bool inflated) noexcept;

    bool Empty() const { return sent.Empty() && received.Empty(); }

    Capture sent;
    Capture received;
    /// The answer was read to its end.
    bool answered = false;
    /// Memory ran out, and the rest of the answer was not kept.
    bool truncated = false;
    /// The connection was closed: what is sent next belongs to another exchange.
    bool closed = false;

private:
    void Receive(std::string_view block) noexcept;

    enum class Stage { kStart, kRaw, kBehindHeader, kBareGzip };
    Stage stage = Stage::kStart;
};

}  // namespace plugins
