#include "plugins/ExchangeCapture.h"

#include <utility>

namespace plugins {

namespace {

/// Pieces shorter than this are gathered, so that a trickle does not cost a block for every few bytes.
constexpr std::size_t kSmallPiece = 4096;
constexpr char kGzipSignature = 0x1F;

}  // namespace

void Capture::Append(std::string_view piece) {
    if (!pieces.empty() && pieces.back().size() < kSmallPiece) {
        pieces.back() += piece;
    } else if (!piece.empty()) {
        pieces.emplace_back(piece);
    }
}

void Capture::Shorten(std::size_t count) {
    while (!pieces.empty() && pieces.back().size() <= count) {
        count -= pieces.back().size();
        pieces.pop_back();
    }
    if (!pieces.empty()) {
        pieces.back().resize(pieces.back().size() - count);
    }
}

bool Capture::Empty() const {
    return pieces.empty() || pieces.front().front() == '\0';
}

std::string Capture::Take() {
    const std::vector<std::string> taken = std::exchange(pieces, {});
    std::size_t size = 0;
    for (const std::string& piece : taken) {
        size += piece.size();
    }
    std::string message;
    message.reserve(size);
    for (const std::string& piece : taken) {
        message += piece;
    }
    return message;
}

void ExchangeCapture::OnRead(std::string_view block) noexcept {
    if (stage == Stage::kStart && !block.empty()) {
        stage = block.front() == kGzipSignature ? Stage::kBareGzip : Stage::kRaw;
    }
    if (stage == Stage::kRaw) {
        Receive(block);
    }
}

void ExchangeCapture::OnHeaderEnd(std::size_t unread) noexcept {
    received.Shorten(unread);
    stage = Stage::kBehindHeader;
}

void ExchangeCapture::OnParse(std::string_view block, bool inflated) noexcept {
    if (stage == Stage::kBehindHeader || inflated) {
        Receive(block);
    }
}

void ExchangeCapture::Receive(std::string_view block) noexcept {
    try {
        if (!truncated) {
            received.Append(block);
        }
    } catch (...) {
        truncated = true;
    }
}

}  // namespace plugins
