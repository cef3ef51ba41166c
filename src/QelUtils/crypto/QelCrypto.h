#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// These macros would rename two members, and only in the source files that see them.
#undef EncryptFile
#undef DecryptFile

namespace CryptoPP {
class RandomNumberGenerator;
}

namespace QelCryptoPP {

/// Base64 coding and ciphers, on top of Crypto++. One object serves one thread at a time.
///
/// Building an object allocates nothing, and a program that uses Base64 alone links no cipher.
class QelCrypto {
public:
    QelCrypto();
    QelCrypto(const QelCrypto&) = delete;
    QelCrypto& operator=(const QelCrypto&) = delete;
    virtual ~QelCrypto();

    /// The padded Base64 text of the bytes, in lines of 72 characters; the last line too ends in "\n", even
    /// when it is empty. Null `data` with a `length` other than 0 raises kErrInvalidParameter.
    std::string Base64Encode(const unsigned char* data, std::uint32_t length) const;
    std::string Base64Encode(std::string_view data) const;

    /// The bytes of a Base64 text. No text is refused: characters outside the alphabet are skipped, and bits
    /// at the end that fill no byte are dropped.
    std::string Base64Decode(std::string_view text) const;
    /// Stores the bytes in a new block from malloc, also when there are none, and gives their number. The
    /// caller frees `*out`, which stays as it was when memory runs out.
    std::uint32_t Base64Decode(std::string_view text, unsigned char** out) const;

private:
    std::string resultText;
    std::unique_ptr<CryptoPP::RandomNumberGenerator> randomGenerator;
};

}  // namespace QelCryptoPP
