// What every user of the wrapper links. Nothing here may refer to Ciphers.cpp, or the linker would take that
// too.
#include "QelUtils/crypto/QelCrypto.h"

#include <cryptopp/base64.h>
#include <cryptopp/simple.h>

#include <algorithm>
#include <new>
#include <span>

#include "QelUtils/errors/Raise.h"
#include "QelUtils/system/MallocPtr.h"

using namespace qelutils;

namespace QelCryptoPP {
namespace {

using CryptoPP::byte;

constexpr byte kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kBitsPerCharacter = 6;
constexpr std::size_t kCharactersPerLine = 72;
constexpr std::size_t kBytesPerLine = kCharactersPerLine / 4 * 3;

/// Fills a block of memory, and drops what does not fit. The coder that is given a sink owns it.
///
/// The coders deliver three or four bytes a call, so the way from them to memory decides their speed.
/// Crypto++'s own sinks and its line breaker make coding about three times as slow.
class BlockSink final : public CryptoPP::Bufferless<CryptoPP::Sink> {
public:
    BlockSink(void* block, std::size_t size) : block(static_cast<byte*>(block), size) {}

    std::size_t Length() const { return length; }

    std::size_t Put2(const byte* bytes, std::size_t count, int /*messageEnd*/, bool /*blocking*/) override {
        for (std::size_t i = 0; i < count && length < block.size(); ++i) {
            block[length++] = bytes[i];
        }
        return 0;
    }

    std::size_t ChannelPut2(const std::string& /*channel*/, const byte* bytes, std::size_t count,
                            int messageEnd, bool blocking) override {
        return Put2(bytes, count, messageEnd, blocking);
    }

private:
    std::span<byte> block;
    std::size_t length = 0;
};

std::size_t EncodedSizeLimit(std::uint64_t bytes) {
    const std::uint64_t characters = (bytes + 2) / 3 * 4;
    const std::uint64_t size = characters + characters / kCharactersPerLine + 1;
    if (size > std::string().max_size()) {
        throw std::bad_alloc();
    }
    return static_cast<std::size_t>(size);
}

std::size_t DecodedSizeLimit(std::string_view text) {
    return static_cast<std::size_t>(std::uint64_t{text.size()} * 3 / 4);
}

/// Decodes into a block of DecodedSizeLimit bytes and gives the number used.
std::size_t Decode(std::string_view text, void* block) {
    auto* sink = new BlockSink(block, DecodedSizeLimit(text));
    CryptoPP::Base64Decoder decoder(sink);
    decoder.PutMessageEnd(reinterpret_cast<const byte*>(text.data()), text.size());
    return sink->Length();
}

}  // namespace

QelCrypto::QelCrypto() = default;
QelCrypto::~QelCrypto() = default;

std::string QelCrypto::Base64Encode(const unsigned char* data, std::uint32_t length) const {
    if (!data && length != 0) {
        throw QelExceptBaseArg(kErrInvalidParameter, Here("QelCrypto"), StrVector("data"));
    }
    std::string text(EncodedSizeLimit(length), '\0');
    auto* sink = new BlockSink(text.data(), text.size());
    CryptoPP::BaseN_Encoder encoder(kAlphabet, kBitsPerCharacter, sink, '=');
    std::span rest(data, length);
    do {
        const auto line = rest.first(std::min(rest.size(), kBytesPerLine));
        encoder.PutMessageEnd(line.data(), line.size());
        sink->Put('\n');
        rest = rest.subspan(line.size());
    } while (!rest.empty());
    text.resize(sink->Length());
    return text;
}

std::string QelCrypto::Base64Encode(std::string_view data) const {
    return Base64Encode(reinterpret_cast<const unsigned char*>(data.data()), data.size());
}

std::string QelCrypto::Base64Decode(std::string_view text) const {
    std::string bytes(DecodedSizeLimit(text), '\0');
    bytes.resize(Decode(text, bytes.data()));
    return bytes;
}

std::uint32_t QelCrypto::Base64Decode(std::string_view text, unsigned char** out) const {
    auto block = AllocateBlock<unsigned char>(DecodedSizeLimit(text));
    const std::size_t length = Decode(text, block.get());
    *out = block.release();
    return length;
}

}  // namespace QelCryptoPP
