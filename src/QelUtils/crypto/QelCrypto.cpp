// What every user of the wrapper links. Nothing here may refer to a cipher.
#include "QelUtils/crypto/QelCrypto.h"

#include <cryptopp/base64.h>
#include <cryptopp/filters.h>

#include <new>
#include <span>

#include "QelUtils/errors/Raise.h"
#include "QelUtils/system/MallocPtr.h"

using namespace qelutils;

namespace QelCryptoPP {
namespace {

constexpr int kLineLength = 72;

std::uint64_t EncodedSize(std::uint64_t bytes) {
    const std::uint64_t characters = (bytes + 2) / 3 * 4;
    return characters + characters / kLineLength + 1;
}

/// Enough for the bytes of `text`, and as much too much as it has characters to skip.
std::size_t DecodedSizeLimit(std::string_view text) {
    return static_cast<std::size_t>(std::uint64_t{text.size()} * 3 / 4);
}

/// Gives the number of bytes written.
std::size_t Decode(std::string_view text, void* target) {
    CryptoPP::ArraySink sink(static_cast<CryptoPP::byte*>(target), DecodedSizeLimit(text));
    CryptoPP::Base64Decoder decoder(new CryptoPP::Redirector(sink));
    decoder.PutMessageEnd(reinterpret_cast<const CryptoPP::byte*>(text.data()), text.size());
    return static_cast<std::size_t>(sink.TotalPutLength());
}

}  // namespace

QelCrypto::QelCrypto() = default;
QelCrypto::~QelCrypto() = default;

std::string QelCrypto::Base64Encode(const unsigned char* data, std::uint32_t length) const {
    if (!data && length != 0) {
        throw QelExceptBaseArg(kErrInvalidParameter, Here("QelCrypto"), StrVector("data"));
    }
    std::string text;
    if (EncodedSize(length) > text.max_size()) {
        throw std::bad_alloc();
    }
    text.reserve(static_cast<std::size_t>(EncodedSize(length)));
    CryptoPP::Base64Encoder encoder(new CryptoPP::StringSink(text), true, kLineLength);
    encoder.PutMessageEnd(data, length);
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
