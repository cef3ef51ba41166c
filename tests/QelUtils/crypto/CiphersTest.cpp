/*
 * Tests the RSA, AES and compressed file encryption of QelCrypto against known results, by round
 * trips and with damaged input. Ciphers gives every test its own object and folder. Several
 * methods return a reference to a text kept in the object, which a later call overwrites; some
 * tests rely on that and watch `result` change. Hex texts end in "!" and are split into lines
 * whose length is often the last argument.
 */
#include <cryptopp/factory.h>
#include <gmock/gmock.h>

#include <set>

#include "QelUtils/crypto/QelCrypto.h"
#include "QelUtils/text/Hex.h"
#include "support/Errors.h"
#include "support/TempFolder.h"

using namespace std::string_literals;
using QelCryptoPP::QelCrypto;
using testing::ElementsAre;
using testing::MatchesRegex;
using testing::StartsWith;

namespace {

// A throw-away key pair of 512 bits, and what openssl makes of kMessage with it.
const std::string kPrivateKey =
    "30820153020100300D06092A864886F70D01010105000482013D30820139020100024100CE3E2362C558663DB4930140"
    "AE2D6B0B546231356CB65B1400F22C38C71F809E125A8B3B548FA333723D01B49D4DD2D31A54AC8CEE7DB35A9867F44C"
    "7CC7B5D3020301000102402C67587B057E18D524319A4D70B2BA9F3FD5BC3E825F68908FFB93E5CD894CC9583D5B946E"
    "2405DC228254DD63C650A8E2945F649395EFD4415B336CA59757A1022100FE02C5E6B28F5690F6FDC065CDA4C58AE987"
    "3CBE54199798177A7CD85288226B022100CFDB9A30A450B5B78E9D931A2F35253ED7B25E1E4E6F3900C925B23D892324"
    "3902204C7E594A980B426E75730535A33033AD1996785C78C71C37D91A31EE932C1BF102202F6993294741D5C171F985"
    "85728137E6B6C2CBEF33CAF100B9E12C6016F8FA19022026D4539AC3F15BD98D431C73C2CBF7CE592AC42803EB9E0804"
    "1A6363DDB22F7A";
const std::string kPublicKey =
    "305C300D06092A864886F70D0101010500034B003048024100CE3E2362C558663DB4930140AE2D6B0B546231356CB65B"
    "1400F22C38C71F809E125A8B3B548FA333723D01B49D4DD2D31A54AC8CEE7DB35A9867F44C7CC7B5D30203010001";
// The zero byte makes 10 bytes that C string handling would cut to "brake"; a test below checks
// that the short text does not pass for the whole.
const std::string kMessage = "brake\0pads"s;
// 64 bytes for a key of 512 bits, hence 128 digits: a line of 72 and one of 56.
const std::string kSignature =
    "149831B614E28BEAC9F0910DBD6AC1C1DD7D739EB8829AE2E5697A59717FE50F9A22D8D3\n"
    "264B56EB83B1E0567E5216EBF9988C6DDF5BE958AAD900E4F4D5F71B!";
const std::string kRsaCipherText =
    "3645664C80EFA51B81F59BFCE8B49CAEC2114A2C7A5C1DE3C953AAF0DD2D747A0EA8FCA1\n"
    "6A07AF176F5467DAE46D3A9C5194901D3AF2A74CB95995157253775B!";

/// The DER form of the algorithm "rsaEncryption", which both key formats name and bare PKCS #1 keys do not.
const std::string kRsaAlgorithm = "300D06092A864886F70D0101010500";

// Also used for texts without the closing "!" and with blanks or line breaks between the digits.
std::string Bytes(const std::string& hexForm) {
    return qelutils::HexToString(hexForm, "!");
}

/// A pattern for `groups` lines of `size` characters that end in "!".
std::string HexForm(int groups, int size) {
    // HexForm(2, 64) is 64 dots, a line break, 64 dots and "!". A dot matches more than hex
    // digits, so this checks the layout and not the content.
    std::string pattern;
    for (int group = 1; group <= groups; ++group) {
        pattern += std::string(size, '.') + (group < groups ? '\n' : '!');
    }
    return pattern;
}

class Ciphers : public testing::Test {
protected:
    QelCrypto crypto;
    TempFolder folder;
};

// The signature can be compared as text because PKCS #1 v1.5 adds nothing random. Encryption does,
// so for it only the decrypted text is compared.
TEST_F(Ciphers, RsaAgreesWithOpenSsl) {
    EXPECT_EQ(crypto.RSADecryptString(kPrivateKey, kRsaCipherText), kMessage);
    EXPECT_EQ(crypto.SignString(kPrivateKey, kMessage), kSignature);
    EXPECT_TRUE(crypto.VerifyString(kPublicKey, kMessage, kSignature));
}

TEST_F(Ciphers, RsaRefusesAnotherMessageOrSignature) {
    EXPECT_FALSE(crypto.VerifyString(kPublicKey, "brake", kSignature));
    // No signature, one without its first byte, one with a zero byte in front, which is the same
    // number but 65 bytes long, and one with another first digit. They give false and do not
    // raise.
    for (const std::string& signature :
         {""s, kSignature.substr(2), "00" + kSignature, "2" + kSignature.substr(1)}) {
        EXPECT_FALSE(crypto.VerifyString(kPublicKey, kMessage, signature)) << signature;
    }
}

TEST_F(Ciphers, RsaPadsAnewForTheSameSeed) {
    const std::string first = crypto.RSAEncryptString(kPublicKey, "seed", kMessage, 64);
    EXPECT_THAT(first, MatchesRegex(HexForm(2, 64)));
    EXPECT_NE(crypto.RSAEncryptString(kPublicKey, "seed", kMessage, 64), first);
    EXPECT_EQ(crypto.RSADecryptString(kPrivateKey, first), kMessage);
}

TEST_F(Ciphers, RsaRaisesForDamagedInput) {
    EXPECT_THROW(crypto.SignString(kPublicKey, kMessage), CryptoPP::Exception);
    EXPECT_THROW(crypto.VerifyString("", kMessage, kSignature), CryptoPP::Exception);
    // OAEP with SHA-1 takes 2 * 20 + 2 of the 64 bytes, which leaves 22; 23 is the first length
    // that fails.
    EXPECT_THROW(crypto.RSAEncryptString(kPublicKey, "", std::string(23, 'x'), 0), CryptoPP::Exception);
    EXPECT_THROW(crypto.RSADecryptString(kPrivateKey, kRsaCipherText.substr(2)), CryptoPP::Exception);
    // A signature has the right length for a cipher text, so here it is the padding that fails.
    EXPECT_THROW(crypto.RSADecryptString(kPrivateKey, kSignature), CryptoPP::Exception);
}

TEST_F(Ciphers, RsaEmptiesTheResultWhenItFailsAfterReadingTheKey) {
    const std::string& result = crypto.RSADecryptString(kPrivateKey, kRsaCipherText);
    EXPECT_THROW(crypto.RSADecryptString(kPrivateKey, kSignature), CryptoPP::Exception);
    EXPECT_EQ(result, "");

    // Fills the result again; otherwise it would still be empty from the failure before, and the
    // next check would prove nothing.
    crypto.RSADecryptString(kPrivateKey, kRsaCipherText);
    EXPECT_THROW(crypto.RSAEncryptString(kPublicKey, "", std::string(23, 'x'), 0), CryptoPP::Exception);
    EXPECT_EQ(result, "");

    crypto.RSADecryptString(kPrivateKey, kRsaCipherText);
    EXPECT_THROW(crypto.RSADecryptString(kPublicKey, kRsaCipherText), CryptoPP::Exception);
    EXPECT_EQ(result, kMessage) << "a key that cannot be read comes before the result is emptied";
}

TEST_F(Ciphers, GeneratesAnotherRsaKeyForTheSameSeed) {
    // The keys are appended to what the strings hold, so the four characters must come off again
    // before the keys can be used.
    std::string privateKey = "old ";
    std::string publicKey = "old ";
    crypto.GenerateRSAKey(512, privateKey, publicKey, "seed", 0);
    EXPECT_THAT(privateKey, MatchesRegex("old 3082....020100" + kRsaAlgorithm + "\\w+!"));
    EXPECT_THAT(publicKey, MatchesRegex("old 30.." + kRsaAlgorithm + "\\w+!"));
    privateKey.erase(0, 4);
    publicKey.erase(0, 4);
    const std::string signature = crypto.SignString(privateKey, kMessage);
    EXPECT_EQ(Bytes(signature).size(), 512U / 8);
    EXPECT_TRUE(crypto.VerifyString(publicKey, kMessage, signature));

    crypto.GenerateRSAKeyFiles(512, folder / "private", folder / "public", "seed", 64);
    // The first line break at 64 shows that the last argument sets the line length, while 0 above
    // gave a key without breaks.
    EXPECT_EQ(folder.Read("public").find_first_of("\r\n"), 64U);
    // Compares bytes because the texts already differ by their line breaks.
    EXPECT_NE(Bytes(folder.Read("public")), Bytes(publicKey));
    const std::string cipherText = crypto.RSAEncryptString(folder.Read("public"), "", kMessage, 0);
    EXPECT_EQ(crypto.RSADecryptString(folder.Read("private"), cipherText), kMessage);
}

TEST_F(Ciphers, AesGivesThePublishedVector) {
    // NIST SP 800-38A, F.3.13, cut inside the second block. The IV starts with a zero byte.
    const std::string key = Bytes("2b7e151628aed2a6abf7158809cf4f3c");
    // Taken as a C string, this IV would be empty, so its length has to travel with it.
    const std::string iv = Bytes("000102030405060708090a0b0c0d0e0f");
    const std::string plain = Bytes("6bc1bee22e409f96e93d7e117393172a ae2d8a571e03ac9c");
    // 24 bytes give 48 digits in three lines of 16. CFB needs no padding, so the cipher text is as
    // long as the plain text and empty input gives just the end mark.
    const std::string cipherText = "3B3FD92EB72DAD20\n333449F8E83CFB4A\nC8A64537A0B3A93F!";
    EXPECT_EQ(crypto.EncryptString(plain, key, iv, 16), cipherText);
    EXPECT_EQ(crypto.DecryptString(cipherText, key, iv, 0), plain);
    EXPECT_EQ(crypto.EncryptString("", key, iv, 16), "!");
}

TEST_F(Ciphers, AesTakesTheFirst16CharactersAsTheyStand) {
    // The key looks like hex but is not decoded: its first 16 characters are the 16 key bytes, and
    // the rest, with the "!", is ignored.
    const std::string key = "0123456789ABCDEF0123456789ABCDEF!";
    const std::string iv = "FEDCBA9876543210FF";
    const std::string byOpenSsl = "1E995BD416B4\n48FA138E!";
    EXPECT_EQ(crypto.EncryptString(kMessage, key, iv, 12), byOpenSsl);

    const std::string keyFile = folder.Write("key", key);
    const std::string ivFile = folder.Write("iv", iv);
    const std::string file = folder.Write("data", kMessage);
    // Source and target are the same file, so the source must have been read completely before the
    // target is opened for writing.
    crypto.EncryptFile(file, keyFile, ivFile, file, 12);
    EXPECT_EQ(folder.Read("data"), byOpenSsl);
    crypto.DecryptFile(file, keyFile, ivFile, folder / "plain", 0);
    EXPECT_EQ(folder.Read("plain"), kMessage);
}

TEST_F(Ciphers, AesRefusesAShortKeyOrIvBeforeItWrites) {
    const std::string enough(16, 'k');
    const std::string tooShort(15, 'k');
    EXPECT_THAT([&] { crypto.EncryptString("x", tooShort, enough, 0); }, Raises(13));
    EXPECT_THAT([&] { crypto.DecryptString("00", enough, tooShort, 0); }, Raises(13));

    const std::string file = folder.Write("data", tooShort);
    // One file serves as source, key, IV and target. It is a character too short for a key, and
    // its unchanged content proves that the check comes before the target is opened.
    EXPECT_THAT([&] { crypto.EncryptFile(file, file, file, file, 0); }, Raises(13));
    EXPECT_EQ(folder.Read("data"), tooShort);
}

TEST_F(Ciphers, GeneratesFreshAesKeys) {
    std::string key = "old";
    std::string iv;
    crypto.GenerateKey(key, iv);
    crypto.GenerateKeyFiles(folder / "key", folder / "iv");
    // ASSERT, because substr(3) below needs those characters.
    ASSERT_THAT(key, StartsWith("old"));
    // A set drops duplicates, so size 4 means that no two of the keys and IVs are equal.
    const std::set<std::string> texts{key.substr(3), iv, folder.Read("key"), folder.Read("iv")};
    EXPECT_EQ(texts.size(), 4U);
    EXPECT_THAT(texts, testing::Each(MatchesRegex(HexForm(1, 32))));
}

TEST_F(Ciphers, TakesItsOwnResultAsInput) {
    const std::string key(16, 'k');
    const std::string& result = crypto.RSAEncryptString(kPublicKey, "", kMessage, 0);
    EXPECT_EQ(crypto.RSADecryptString(kPrivateKey, result), kMessage);
    // `result` is key seed, message and target at once. If one of these calls emptied it before
    // reading its input, the message would be lost and the signature at the end would differ.
    crypto.RSAEncryptString(kPublicKey, result, result, 0);
    crypto.RSADecryptString(kPrivateKey, result);
    crypto.EncryptString(result, key, key, 0);
    crypto.DecryptString(result, key, key, 0);
    crypto.SignString(kPrivateKey, result);
    EXPECT_EQ(result, kSignature);
}

TEST_F(Ciphers, CompressedEncryptionRestoresEveryByte) {
    // Line ends, 0x1A and 0xFF are bytes that file access in text mode can alter. The 100'000
    // zeros come out below 1000 characters only if they are compressed.
    for (const std::string& contents : {""s, "\r\n\x1A\xFF" + std::string(100'000, '\0')}) {
        crypto.EncryptFileCompressed(folder.Write("plain", contents), folder / "secret");
        EXPECT_LT(folder.Read("secret").size(), 1000U);
        // Decoding and encoding again must give the same text, so the file has exactly the layout
        // that Base64Encode writes.
        EXPECT_EQ(crypto.Base64Encode(crypto.Base64Decode(folder.Read("secret"))), folder.Read("secret"));
        crypto.DecryptFileCompressed(folder / "secret", folder / "restored");
        EXPECT_TRUE(folder.Read("restored") == contents);
    }
}

TEST_F(Ciphers, CompressedEncryptionHoldsTheKeyOfItsLastSuccess) {
    const std::string plain = folder.Write("plain", kMessage);
    // The key is held in the object alone, so before the first encryption there is nothing to
    // decrypt with.
    EXPECT_THAT([&] { crypto.DecryptFileCompressed(plain, folder / "out"); }, Raises(8));

    crypto.EncryptFileCompressed(plain, folder / "first");
    crypto.EncryptFileCompressed(plain, folder / "second");
    // The second encryption has replaced the key, which makes the first file unreadable for this
    // object.
    EXPECT_THROW(crypto.DecryptFileCompressed(folder / "first", folder / "out"), CryptoPP::Exception);
    EXPECT_THROW(crypto.DecryptFileCompressed(folder.Write("empty", ""), folder / "out"),
                 CryptoPP::Exception);
    // A missing source and a target in a missing folder both fail; the key of "second" must
    // outlast them, as the last decryption shows.
    EXPECT_THROW(crypto.EncryptFileCompressed(folder / "missing", folder / "out"), CryptoPP::Exception);
    EXPECT_THROW(crypto.EncryptFileCompressed(plain, folder / "missing\\out"), CryptoPP::Exception);
    EXPECT_FALSE(folder.Exists("out"));

    crypto.DecryptFileCompressed(folder / "second", folder / "out");
    EXPECT_EQ(folder.Read("out"), kMessage);
}

TEST_F(Ciphers, ObjectsBuiltTogetherDrawDifferentNumbers) {
    const auto draw = [](QelCrypto& source) {
        std::array<CryptoPP::byte, 16> bytes{};
        source.GetRandomGenerator().GenerateBlock(bytes.data(), bytes.size());
        return bytes;
    };
    // Built right after the fixture's object, so a generator seeded from the clock alone could
    // repeat its numbers. Two draws from one object and one from the other must all differ.
    QelCrypto other;
    EXPECT_EQ((std::set{draw(crypto), draw(crypto), draw(other)}).size(), 3U);
}

TEST_F(Ciphers, RegistersFactoriesUnderTheStandardNames) {
    using namespace CryptoPP;
    // ElementsAre wants exactly these names in this order, so registering one more factory of
    // these kinds makes the test fail.
    EXPECT_THAT(ObjectFactoryRegistry<PK_Decryptor>::Registry().GetFactoryNames(),
                ElementsAre("RSA/OAEP-MGF1(SHA-1)"));
    EXPECT_THAT(ObjectFactoryRegistry<PK_Signer>::Registry().GetFactoryNames(),
                ElementsAre("RSA/PKCS1-1.5(SHA-1)"));
    EXPECT_THAT(ObjectFactoryRegistry<SymmetricCipher>::Registry().GetFactoryNames(),
                ElementsAre("AES/CFB", "AES/OFB", "Blowfish/CBC"));
}

}  // namespace
