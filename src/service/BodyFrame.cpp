#include "service/BodyFrame.h"

#include <algorithm>
#include <limits>

namespace service {

namespace {

constexpr std::uint64_t kHexBase = 16;

/// The value of a hexadecimal digit; none for another character.
std::optional<std::uint64_t> HexDigit(char c) {
    constexpr std::string_view kLower = "0123456789abcdef";
    constexpr std::string_view kUpper = "0123456789ABCDEF";
    const std::size_t value = std::min(kLower.find(c), kUpper.find(c));
    return value == std::string_view::npos ? std::nullopt : std::optional<std::uint64_t>(value);
}

}  // namespace

void BodyFrame::OnHeaderEnd(std::optional<std::uint64_t> contentLength, bool chunked, std::string_view rest) {
    headerEnded = true;
    chunk = Chunk::kSize;
    due = 0;
    if (chunked) {
        framing = Framing::kChunks;
    } else if (contentLength) {
        framing = Framing::kLength;
        due = *contentLength;
    } else {
        framing = Framing::kClose;
    }
    OnRead(rest);
}

void BodyFrame::OnRead(std::string_view block) {
    if (!headerEnded) {
        ended = ended || block.empty();
        return;
    }
    if (framing == Framing::kLength) {
        due -= std::min<std::uint64_t>(due, block.size());
    } else if (framing == Framing::kChunks) {
        TakeChunked(block);
    }
}

/// A chunk is its size in hexadecimal, perhaps an extension, a line end, the data and a line end. The last
/// has size 0 and no data; the trailer behind it adds nothing to the body.
void BodyFrame::TakeChunked(std::string_view bytes) {
    while (!bytes.empty() && chunk != Chunk::kLast) {
        if (chunk == Chunk::kData) {
            const auto size = static_cast<std::size_t>(std::min<std::uint64_t>(due, bytes.size()));
            bytes.remove_prefix(size);
            due -= size;
            chunk = due == 0 ? Chunk::kDataEnd : Chunk::kData;
            continue;
        }
        const char c = bytes.front();
        bytes.remove_prefix(1);
        if (c == '\n') {
            chunk = chunk == Chunk::kDataEnd ? Chunk::kSize : due == 0 ? Chunk::kLast : Chunk::kData;
            continue;
        }
        if (chunk != Chunk::kSize) {
            continue;
        }
        const std::optional<std::uint64_t> digit = HexDigit(c);
        if (!digit) {
            chunk = Chunk::kExtension;
            continue;
        }
        // A size too large for any body is held at the largest, which the data never reaches.
        constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();
        due = due <= (kLargest - *digit) / kHexBase ? due * kHexBase + *digit : kLargest;
    }
}

bool BodyFrame::Awaits() const {
    switch (framing) {
        case Framing::kBodyAlone:
            return !ended;
        case Framing::kLength:
            return due > 0;
        default:
            return false;
    }
}

bool BodyFrame::Complete() const {
    switch (framing) {
        case Framing::kLength:
            return due == 0;
        case Framing::kChunks:
            return chunk == Chunk::kLast;
        default:
            return true;
    }
}

}  // namespace service
