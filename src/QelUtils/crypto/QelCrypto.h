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
/// Building an object allocates nothing, and Base64 keeps nothing in it.
///
/// The hex form is capital hex digits, with "\n" between groups of `groupSize` digits (0 gives one line) and
/// "!" after the last. Whatever reads it skips every character that is no hex digit.
///
/// A text returned by reference belongs to the object until the next such text replaces it, and may be the
/// input of that operation. An input file is read whole before the output file is opened, so the two may be
/// the same. A file that cannot be read or written, a damaged key and a damaged cipher text raise Crypto++'s
/// exceptions, which derive from std::exception.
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

    /// Appends a new RSA key pair of `keyLength` bits to the two texts, in the hex form: the private key as
    /// PKCS #8, the public key as X.509 subject public key information, both in DER. `seed` only adds to the
    /// operating system's entropy, so the same seed does not give the same key.
    void GenerateRSAKey(std::uint32_t keyLength, std::string& privateKeyText, std::string& publicKeyText,
                        const std::string& seed, std::uint32_t groupSize);
    void GenerateRSAKeyFiles(std::uint32_t keyLength, const std::string& privateKeyFile,
                             const std::string& publicKeyFile, const std::string& seed,
                             std::uint32_t groupSize);

    /// RSA with OAEP padding over SHA-1. The message must fit into one block; the cipher text is in the hex
    /// form.
    const std::string& RSAEncryptString(const std::string& publicKeyText, const std::string& seed,
                                        const std::string& message, std::uint32_t groupSize);
    /// `cipherText` is read up to its first zero byte.
    const std::string& RSADecryptString(const std::string& privateKeyText, const std::string& cipherText);

    /// PKCS #1 version 1.5 signatures over SHA-1, in the hex form with groups of 72.
    const std::string& SignString(const std::string& privateKeyText, const std::string& message);
    bool VerifyString(const std::string& publicKeyText, const std::string& message,
                      const std::string& signatureText);

    /// Appends 16 random bytes to each text, in the hex form.
    void GenerateKey(std::string& keyText, std::string& ivText);
    void GenerateKeyFiles(const std::string& keyFile, const std::string& ivFile);

    /// AES-128 in CFB mode, with the cipher text in the hex form; decryption ignores `groupSize`. The key and
    /// the IV are the first 16 characters of their texts or files as they stand, not decoded from hex; fewer
    /// raise kErrInvalidParameter.
    const std::string& EncryptString(const std::string& plainText, const std::string& key,
                                     const std::string& iv, std::uint32_t groupSize);
    const std::string& DecryptString(const std::string& cipherText, const std::string& key,
                                     const std::string& iv, std::uint32_t groupSize);
    void EncryptFile(const std::string& inFile, const std::string& keyFile, const std::string& ivFile,
                     const std::string& outFile, std::uint32_t groupSize);
    void DecryptFile(const std::string& inFile, const std::string& keyFile, const std::string& ivFile,
                     const std::string& outFile, std::uint32_t groupSize);

    /// Gzip, then Blowfish in CBC mode, then Base64, under a new key that this object alone holds.
    void EncryptFileCompressed(const std::string& inFile, const std::string& outFile);
    /// Undoes this object's last successful EncryptFileCompressed. Raises kErrMissingObject before the first.
    void DecryptFileCompressed(const std::string& inFile, const std::string& outFile);

    /// This object's generator, AES in OFB mode, which the operating system seeds on first use.
    CryptoPP::RandomNumberGenerator& GetRandomGenerator();

private:
    struct BlowfishSecret {
        std::array<std::uint8_t, 16> key;
        std::array<std::uint8_t, 8> iv;
    };

    std::string resultText;
    std::unique_ptr<CryptoPP::RandomNumberGenerator> randomGenerator;
    std::optional<BlowfishSecret> blowfishSecret;
};

}  // namespace QelCryptoPP
