// The operations of QelCrypto that need a cipher, apart from the rest so that the linker can leave them out.
#include <cryptopp/aes.h>
#include <cryptopp/blowfish.h>
#include <cryptopp/factory.h>
#include <cryptopp/files.h>
#include <cryptopp/filters.h>
#include <cryptopp/gzip.h>
#include <cryptopp/hex.h>
#include <cryptopp/modes.h>
#include <cryptopp/osrng.h>
#include <cryptopp/rsa.h>
#include <cryptopp/sha.h>

#include <utility>

#include "QelUtils/crypto/QelCrypto.h"
#include "QelUtils/errors/Raise.h"

using namespace CryptoPP;
using namespace qelutils;

namespace QelCryptoPP {
namespace {

using RsaCipher = RSAES<OAEP<SHA1>>;
using RsaSignature = RSASS<PKCS1v15, SHA1>;
using AesCipher = CFB_Mode<AES>;
using AesGenerator = OFB_Mode<AES>;
using BlowfishCipher = CBC_Mode<Blowfish>;

constexpr const char* kUnit = "QelCrypto";
constexpr std::size_t kAesSecretSize = 16;  // Of the key and of the IV.
// Used where the caller cannot choose a group size. A 128-byte signature makes 256 digits, so it
// comes out as three full groups of 72 and one of 40, while a 16-byte key makes 32 digits and
// stays on one line.
constexpr std::uint32_t kDefaultGroupSize = 72;
constexpr unsigned kDeflateLevel = 6;

// Enters the algorithms in Crypto++'s object factory registry, from which they can be created by
// name. The result carries no information; it exists so that a static initializer can make the
// call.
bool RegisterFactories() {
    RegisterDefaultFactoryFor<HashTransformation, SHA1>();
    RegisterAsymmetricCipherDefaultFactories<RsaCipher>();
    RegisterSignatureSchemeDefaultFactories<RsaSignature>("RSA/PKCS1-1.5(SHA-1)");
    RegisterSymmetricCipherDefaultFactories<AesCipher>();
    RegisterSymmetricCipherDefaultFactories<AesGenerator>();
    RegisterSymmetricCipherDefaultFactories<BlowfishCipher>();
    return true;
}

// Done when a module that holds the ciphers is loaded. QelCrypto's constructor would draw them into every
// module.
[[maybe_unused]] const bool factoriesRegistered = RegisterFactories();

// The pointer is valid only as long as the viewed text, and no zero byte need follow the text, so
// callers pass the size along with it.
const byte* BytesOf(std::string_view text) {
    return reinterpret_cast<const byte*>(text.data());
}

/// All that `filter` puts out for `input`.
std::string Apply(Filter&& filter, std::string_view input) {
    // The sink writes into this string by reference, while the filter owns the sink.
    // PutMessageEnd, unlike a plain Put, also makes the filter deliver what it holds back, such as
    // a padded last block or the encoder's "!".
    std::string output;
    filter.Attach(new StringSink(output));
    filter.PutMessageEnd(BytesOf(input), input.size());
    return output;
}

std::string ToHexForm(std::string_view bytes, std::uint32_t groupSize) {
    return Apply(HexEncoder(nullptr, /*uppercase=*/true, static_cast<int>(groupSize), "\n", "!"), bytes);
}

std::string FromHexForm(std::string_view text) {
    return Apply(HexDecoder(), text);
}

std::string Load(const std::string& fileName) {
    std::string bytes;
    // With pumpAll the constructor reads the file to its end, so `bytes` is complete as soon as
    // `file` exists. The source owns the sink.
    const FileSource file(fileName.c_str(), /*pumpAll=*/true, new StringSink(bytes));
    return bytes;
}

void Store(const std::string& fileName, std::string_view bytes) {
    // Opening the sink empties an existing file, so callers must have their input in memory by
    // now. The end of the message flushes the stream, so a failed write raises here.
    FileSink(fileName.c_str()).PutMessageEnd(BytesOf(bytes), bytes.size());
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    AutoSeededRandomPool().GenerateBlock(reinterpret_cast<byte*>(bytes.data()), count);
    return bytes;
}

/// The operating system's entropy and a caller's seed.
class SeededPool : public AutoSeededRandomPool {
public:
    // The base class has already seeded itself from the operating system, so the caller's seed is
    // mixed into that state and does not replace it.
    explicit SeededPool(std::string_view seed) { IncorporateEntropy(BytesOf(seed), seed.size()); }
};

/// Replaces `result` with what `make` gives, which may read `result`. A failure empties it, so that what it
/// held before cannot pass for the outcome of the failed operation.
template <class Make>
const std::string& Replace(std::string& result, Make&& make) {
    try {
        // Built apart from `result`, because `make` may still be reading `result` as its input.
        // Assigning piecemeal would destroy the message while it is being encrypted.
        std::string text = make();
        result = std::move(text);
    } catch (...) {
        result.clear();
        throw;
    }
    return result;
}

// Save writes the key as DER straight into `der` through the sink, so no end of message is needed
// before the bytes are read.
std::string KeyText(const CryptoMaterial& key, std::uint32_t groupSize) {
    std::string der;
    StringSink sink(der);
    key.Save(sink);
    return ToHexForm(der, groupSize);
}

/// An encryptor, decryptor, signer or verifier with the key of `keyText`.
template <class Operation>
Operation WithKey(const std::string& keyText) {
    // The decoder keeps the DER bytes in its own queue, and the operation's constructor reads the
    // key from there. Line breaks and the closing "!" are skipped, so a key text loads whatever
    // group size it was written with.
    StringSource der(keyText, /*pumpAll=*/true, new HexDecoder);
    return Operation(der);
}

/// `Direction` is AesCipher's Encryption or Decryption.
template <class Direction>
std::string ApplyAes(std::string_view input, std::string_view key, std::string_view iv) {
    // The cipher gets bare pointers and reads 16 bytes from each, so a shorter text would be read
    // past its end. A longer one is cut to its first 16 characters. When both are too short, the
    // error names "key".
    if (key.size() < kAesSecretSize || iv.size() < kAesSecretSize) {
        throw QelExceptBaseArg(kErrInvalidParameter, Here(kUnit),
                               StrVector(key.size() < kAesSecretSize ? "key" : "iv"));
    }
    // The filter below only refers to the cipher, so the cipher has to be a local that outlives
    // the call to Apply. CFB needs no padding: 5 bytes in give 5 bytes out, which is 10 hex
    // digits.
    Direction cipher(BytesOf(key), kAesSecretSize, BytesOf(iv));
    return Apply(StreamTransformationFilter(cipher), input);
}

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv,
                       std::uint32_t groupSize) {
    return ToHexForm(ApplyAes<AesCipher::Encryption>(plain, key, iv), groupSize);
}

std::string AesDecrypt(std::string_view cipherText, std::string_view key, std::string_view iv) {
    // The decoded bytes are a temporary that lives until the whole expression is done, so the view
    // that ApplyAes takes of them stays valid.
    return ApplyAes<AesCipher::Decryption>(FromHexForm(cipherText), key, iv);
}

}  // namespace

void QelCrypto::GenerateRSAKey(std::uint32_t keyLength, std::string& privateKeyText,
                               std::string& publicKeyText, const std::string& seed, std::uint32_t groupSize) {
    SeededPool pool(seed);
    const RsaCipher::Decryptor decryptor(pool, keyLength);
    // Takes the modulus and the public exponent from the decryptor, which makes the two texts
    // halves of one pair. Both keys exist before either text is touched, so a failed generation
    // appends nothing.
    const RsaCipher::Encryptor encryptor(decryptor);
    privateKeyText += KeyText(decryptor.GetMaterial(), groupSize);
    publicKeyText += KeyText(encryptor.GetMaterial(), groupSize);
}

void QelCrypto::GenerateRSAKeyFiles(std::uint32_t keyLength, const std::string& privateKeyFile,
                                    const std::string& publicKeyFile, const std::string& seed,
                                    std::uint32_t groupSize) {
    // GenerateRSAKey appends, so it has to start from empty texts for each file to hold one key
    // alone.
    std::string privateKeyText;
    std::string publicKeyText;
    GenerateRSAKey(keyLength, privateKeyText, publicKeyText, seed, groupSize);
    Store(privateKeyFile, privateKeyText);
    Store(publicKeyFile, publicKeyText);
}

const std::string& QelCrypto::RSAEncryptString(const std::string& publicKeyText, const std::string& seed,
                                               const std::string& message, std::uint32_t groupSize) {
    const auto encryptor = WithKey<RsaCipher::Encryptor>(publicKeyText);
    SeededPool pool(seed);
    // The filter collects the message and encrypts it in one go at its end. OAEP with SHA-1 takes
    // 42 bytes of the block, so a 1024-bit key (128 bytes) has room for 86; a longer message
    // raises an exception.
    return Replace(resultText,
                   [&] { return ToHexForm(Apply(PK_EncryptorFilter(pool, encryptor), message), groupSize); });
}

const std::string& QelCrypto::RSADecryptString(const std::string& privateKeyText,
                                               const std::string& cipherText) {
    const auto decryptor = WithKey<RsaCipher::Decryptor>(privateKeyText);
    return Replace(resultText, [&] {
        // The hex decoder would skip the zero byte and go on to decode digits behind it, so the
        // text is cut first. Without a zero byte, find gives npos and substr keeps the whole text.
        const std::string cipherBytes = FromHexForm(cipherText.substr(0, cipherText.find('\0')));
        return Apply(PK_DecryptorFilter(GetRandomGenerator(), decryptor), cipherBytes);
    });
}

const std::string& QelCrypto::SignString(const std::string& privateKeyText, const std::string& message) {
    const auto signer = WithKey<RsaSignature::Signer>(privateKeyText);
    return Replace(resultText, [&] {
        // This padding uses no random bytes; Crypto++ wants the generator to blind the private key
        // operation.
        return ToHexForm(Apply(SignerFilter(GetRandomGenerator(), signer), message), kDefaultGroupSize);
    });
}

bool QelCrypto::VerifyString(const std::string& publicKeyText, const std::string& message,
                             const std::string& signatureText) {
    const auto verifier = WithKey<RsaSignature::Verifier>(publicKeyText);
    const std::string signature = FromHexForm(signatureText);
    // A signature of the wrong length is turned down here and does not reach the verifier, so it
    // gives false.
    return signature.size() == verifier.SignatureLength() &&
           verifier.VerifyMessage(BytesOf(message), message.size(), BytesOf(signature), signature.size());
}

void QelCrypto::GenerateKey(std::string& keyText, std::string& ivText) {
    keyText += ToHexForm(RandomBytes(kAesSecretSize), kDefaultGroupSize);
    ivText += ToHexForm(RandomBytes(kAesSecretSize), kDefaultGroupSize);
}

void QelCrypto::GenerateKeyFiles(const std::string& keyFile, const std::string& ivFile) {
    std::string keyText;
    std::string ivText;
    GenerateKey(keyText, ivText);
    Store(keyFile, keyText);
    Store(ivFile, ivText);
}

const std::string& QelCrypto::EncryptString(const std::string& plainText, const std::string& key,
                                            const std::string& iv, std::uint32_t groupSize) {
    // The new text is complete before the assignment, so `plainText` may be a reference to
    // resultText itself.
    return resultText = AesEncrypt(plainText, key, iv, groupSize);
}

const std::string& QelCrypto::DecryptString(const std::string& cipherText, const std::string& key,
                                            const std::string& iv, std::uint32_t /*groupSize*/) {
    return resultText = AesDecrypt(cipherText, key, iv);
}

void QelCrypto::EncryptFile(const std::string& inFile, const std::string& keyFile, const std::string& ivFile,
                            const std::string& outFile, std::uint32_t groupSize) {
    // The files are read and the cipher text is finished before Store opens `outFile`. A missing
    // input or a short key therefore leaves an existing output file as it was.
    Store(outFile, AesEncrypt(Load(inFile), Load(keyFile), Load(ivFile), groupSize));
}

void QelCrypto::DecryptFile(const std::string& inFile, const std::string& keyFile, const std::string& ivFile,
                            const std::string& outFile, std::uint32_t /*groupSize*/) {
    Store(outFile, AesDecrypt(Load(inFile), Load(keyFile), Load(ivFile)));
}

void QelCrypto::EncryptFileCompressed(const std::string& inFile, const std::string& outFile) {
    BlowfishSecret secret{};
    AutoSeededRandomPool pool(/*blocking=*/true);
    // Key and IV are drawn anew for each file, so two runs over the same input give different
    // output.
    pool.GenerateBlock(secret.key.data(), secret.key.size());
    pool.GenerateBlock(secret.iv.data(), secret.iv.size());

    BlowfishCipher::Encryption cipher(secret.key.data(), secret.key.size(), secret.iv.data());
    // Compression has to come first, since encrypted data has no redundancy left to compress.
    const std::string compressed = Apply(Gzip(nullptr, kDeflateLevel), Load(inFile));
    // CBC works on blocks of 8 bytes, so the filter pads: 20 compressed bytes become 24, and 16
    // also become 24, as a full block is added. Base64 then turns 24 bytes into 32 characters and
    // a line end.
    Store(outFile, Base64Encode(Apply(StreamTransformationFilter(cipher), compressed)));
    // Only now, or a failure would cost the only key to the file encrypted before.
    blowfishSecret = secret;
}

void QelCrypto::DecryptFileCompressed(const std::string& inFile, const std::string& outFile) {
    // The key is never written to a file, so only the object that encrypted can decrypt.
    if (!blowfishSecret) {
        throw QelExceptBaseArg(kErrMissingObject, Here(kUnit), StrVector("key"));
    }
    const auto& [key, iv] = *blowfishSecret;
    BlowfishCipher::Decryption cipher(key.data(), key.size(), iv.data());
    // The steps of EncryptFileCompressed in reverse order. Storing comes last, so data that fails
    // to decrypt or unpack leaves `outFile` alone. The secret is kept, and the file can be
    // decrypted again.
    const std::string compressed = Apply(StreamTransformationFilter(cipher), Base64Decode(Load(inFile)));
    Store(outFile, Apply(Gunzip(), compressed));
}

RandomNumberGenerator& QelCrypto::GetRandomGenerator() {
    // Made once and then kept, so later calls continue the same key stream. The cipher takes over
    // key and IV when it is built, so the two locals may go. The reference is valid as long as
    // this object.
    if (!randomGenerator) {
        const std::string key = RandomBytes(kAesSecretSize);
        const std::string iv = RandomBytes(kAesSecretSize);
        randomGenerator = std::make_unique<AesGenerator::Encryption>(BytesOf(key), key.size(), BytesOf(iv));
    }
    return *randomGenerator;
}

}  // namespace QelCryptoPP
