// OpenPGP bytes read through the bounded cursor: packet headers, armor,
// the clearsigned text, certificates and their refusals; and signatures
// gpg made, checked on every platform.
#include "checksums/OpenPgpArmor.h"
#include "checksums/OpenPgpCertificate.h"
#include "checksums/OpenPgpClearsigned.h"
#include "checksums/OpenPgpCursor.h"
#include "checksums/OpenPgpFingerprintText.h"
#include "checksums/OpenPgpKey.h"
#include "checksums/OpenPgpPackets.h"
#include "checksums/OpenPgpVerify.h"
#include "support/OpenPgpFixtures.h"
#include "support/SignedListFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ByteList = std::vector<uint8_t>;

// A view, not a copy: the bytes last only as long as the text behind them. The length comes from
// the string_view, so zero bytes inside the text are kept.
std::span<const uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string Text(const ByteList& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

TEST(OpenPgpCursor, EveryGetChecksItsLengthAndFailsWithoutMoving) {
    // Read in turn as 01, then the big-endian 02030405, then an MPI whose bit count 0009 rounds up
    // to the two bytes 01 FF. That leaves 02 AA for the reads that must fail.
    const ByteList bytes = {0x01, 0x02, 0x03, 0x04, 0x05, 0x00, 0x09, 0x01, 0xFF, 0x02, 0xAA};
    OpenPgpCursor cursor(bytes);
    EXPECT_EQ(cursor.GetU8(), 0x01);
    EXPECT_EQ(cursor.GetU32(), 0x02030405u);
    const auto mpi = cursor.GetMpi(); // 9 bits: two bytes
    ASSERT_TRUE(mpi);
    EXPECT_EQ(ByteList(mpi->begin(), mpi->end()), (ByteList{0x01, 0xFF}));
    // The length octet 02 has to be given back when the one byte after it is too few. Left() being
    // 2 and GetU8 returning 0x02 again, after three failed reads, show that none of them moved the
    // cursor.
    EXPECT_EQ(cursor.GetLengthPrefixed8(), std::nullopt); // says 2, holds 1
    EXPECT_EQ(cursor.GetU32(), std::nullopt);
    EXPECT_EQ(cursor.GetBytes(3), std::nullopt);
    EXPECT_EQ(cursor.Left(), 2u);
    EXPECT_EQ(cursor.GetU8(), 0x02);
    EXPECT_EQ(cursor.GetU8(), 0xAA);
    EXPECT_TRUE(cursor.Empty());
    EXPECT_EQ(cursor.GetU8(), std::nullopt);
    // 0x0100 bits would need 32 bytes and one is there. The two count bytes are given back as
    // well, so 3 are left.
    const ByteList shortMpi = {0x01, 0x00, 0xAA}; // 256 bits claimed
    OpenPgpCursor another(shortMpi);
    EXPECT_EQ(another.GetMpi(), std::nullopt);
    EXPECT_EQ(another.Left(), 3u);
}

TEST(OpenPgpPackets, OldAndNewHeadersAndWhatIsRefused) {
    struct Case {
        const char* what;
        ByteList bytes;
        uint8_t tag;
        size_t length;
        OpenPgpProblem problem;
    };
    // The smallest length in two-octet form: ((0xC0 - 192) << 8) + 0x00 + 192 = 192. Hence three
    // header bytes and then 192 of body.
    ByteList twoOctet = {0xC2, 0xC0, 0x00};
    twoOctet.resize(3 + 192, 'x');
    // An old header octet holds the tag in bits 5 to 2 and the length type in bits 1 and 0: 0x99
    // is tag 6 with a two-octet length. A new one is 0xC0 plus the tag. 0xA3 is tag 8 with an
    // indeterminate length, and must be refused as compressed, not for its length. The case past
    // the bound claims 16 MiB without holding them, so the bound has to be checked before the body
    // is looked for.
    const Case cases[] = {
        {"old, one octet", {0x88, 0x02, 'a', 'b'}, 2, 2, OpenPgpProblem::None},
        {"old, two octets", {0x99, 0x00, 0x01, 'x'}, 6, 1, OpenPgpProblem::None},
        {"old, four octets", {0xB6, 0x00, 0x00, 0x00, 0x01, 'x'}, 13, 1, OpenPgpProblem::None},
        {"old, indeterminate", {0x8B, 'x'}, 0, 0, OpenPgpProblem::PartialLength},
        {"new, one octet", {0xC2, 0x01, 'x'}, 2, 1, OpenPgpProblem::None},
        {"new, two octets", twoOctet, 2, 192, OpenPgpProblem::None},
        {"new, five octets",
         {0xCD, 0xFF, 0x00, 0x00, 0x00, 0x01, 'x'},
         13,
         1,
         OpenPgpProblem::None},
        {"new, partial", {0xC2, 0xE0, 'x'}, 0, 0, OpenPgpProblem::PartialLength},
        {"compressed, new", {0xC8, 0x01, 0x00}, 0, 0, OpenPgpProblem::CompressedData},
        {"compressed, old", {0xA3, 0x01, 0x78}, 0, 0, OpenPgpProblem::CompressedData},
        {"encrypted", {0xD2, 0x01, 0x01}, 0, 0, OpenPgpProblem::EncryptedData},
        {"body cut short", {0xC2, 0x05, 'x'}, 0, 0, OpenPgpProblem::PacketTruncated},
        {"length cut short", {0xC2, 0xFF, 0x00}, 0, 0, OpenPgpProblem::PacketTruncated},
        {"past the bound",
         {0xC2, 0xFF, 0x01, 0x00, 0x00, 0x00},
         0,
         0,
         OpenPgpProblem::PacketTooLarge},
        {"not a packet", {'A', 'B'}, 0, 0, OpenPgpProblem::NotOpenPgp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenPgpPacketReader reader(c.bytes, 64 * 1024);
        const auto packet = reader.Next();
        EXPECT_EQ(reader.Problem(), c.problem);
        if (c.problem == OpenPgpProblem::None) {
            ASSERT_TRUE(packet);
            EXPECT_EQ(packet->tag, c.tag);
            EXPECT_EQ(packet->body.size(), c.length);
            EXPECT_FALSE(reader.Next());
        } else {
            EXPECT_FALSE(packet);
            // A refusal lasts: asking again must not carry on behind the packet that was refused.
            EXPECT_FALSE(reader.Next());
        }
    }
}

TEST(OpenPgpArmor, Crc24IsTheCatalogueValue) {
    // The check value of CRC-24/OPENPGP over "123456789".
    EXPECT_EQ(ArmorCrc24(Bytes("123456789")), 0x21CF02u);
    // With no input the register keeps its starting value, 0xB704CE.
    EXPECT_EQ(ArmorCrc24({}), 0xB704CEu);
}

TEST(OpenPgpArmor, BlocksWithOrWithoutChecksumAmongOtherText) {
    // "abc" is YWJj; its checksum line is the CRC-24 checked above, in base64.
    const uint32_t crc = ArmorCrc24(Bytes("abc"));
    const uint8_t crcBytes[] = {uint8_t(crc >> 16), uint8_t(crc >> 8), uint8_t(crc)};
    static constexpr char B64[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string checksum = "=";
    const uint32_t all = (uint32_t{crcBytes[0]} << 16) | (crcBytes[1] << 8) | crcBytes[2];
    // Base64 by hand: the 24 bits are cut into four groups of six, highest first, at shifts 18,
    // 12, 6 and 0. Three bytes fill four digits exactly, so no padding follows.
    for (int shift = 18; shift >= 0; shift -= 6) {
        checksum += B64[(all >> shift) & 63];
    }
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> blocks;
        OpenPgpProblem problem;
    };
    // YWJk decodes to "abd", so it fails against the checksum of "abc" although its base64 is well
    // formed. A block with another label is passed over without a problem, while one with the
    // right label but no end line, or with a character outside base64, is malformed. The second of
    // the two blocks ends without a line end, which is allowed.
    const Case cases[] = {
        {"with checksum and header",
         "-----BEGIN PGP SIGNATURE-----\nComment: x\n\nYWJj\n" + checksum +
             "\n-----END PGP SIGNATURE-----\n",
         {"abc"},
         OpenPgpProblem::None},
        {"without checksum, CR LF and trailing blanks, text around",
         "before\r\n-----BEGIN PGP SIGNATURE-----  \r\n\r\nYW\r\nJj \t\r\n-----END PGP "
         "SIGNATURE-----\r\nafter\n",
         {"abc"},
         OpenPgpProblem::None},
        {"two blocks",
         "-----BEGIN PGP SIGNATURE-----\n\nYWJj\n-----END PGP SIGNATURE-----\n"
         "-----BEGIN PGP SIGNATURE-----\n\nYQ==\n-----END PGP SIGNATURE-----",
         {"abc", "a"},
         OpenPgpProblem::None},
        {"wrong checksum",
         "-----BEGIN PGP SIGNATURE-----\n\nYWJk\n" + checksum + "\n-----END PGP SIGNATURE-----\n",
         {},
         OpenPgpProblem::ArmorChecksumWrong},
        {"no end", "-----BEGIN PGP SIGNATURE-----\n\nYWJj\n", {}, OpenPgpProblem::ArmorMalformed},
        {"not base64",
         "-----BEGIN PGP SIGNATURE-----\n\nYW*j\n-----END PGP SIGNATURE-----\n",
         {},
         OpenPgpProblem::ArmorMalformed},
        {"another label",
         "-----BEGIN PGP MESSAGE-----\n\nYWJj\n-----END PGP MESSAGE-----\n",
         {},
         OpenPgpProblem::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ArmoredBlocks read = ReadArmoredBlocks(c.text, SIGNATURE_LABEL, 1024);
        EXPECT_EQ(read.problem, c.problem);
        std::vector<std::string> blocks;
        for (const ByteList& block : read.blocks) {
            blocks.push_back(Text(block));
        }
        EXPECT_EQ(blocks, c.blocks);
    }
    // 2000 digits decode to 1500 bytes, more than the 1024 allowed.
    const std::string big = "-----BEGIN PGP SIGNATURE-----\n\n" + std::string(2000, 'A') +
                            "\n-----END PGP SIGNATURE-----\n";
    EXPECT_EQ(ReadArmoredBlocks(big, SIGNATURE_LABEL, 1024).problem,
              OpenPgpProblem::ArmorBlockTooLarge);
}

TEST(OpenPgpClearsigned, TheSignedTextIsAsItIsHashed) {
    const std::string signature = "-----BEGIN PGP SIGNATURE-----\n\nYWJj\n"
                                  "-----END PGP SIGNATURE-----\n";
    const std::string message = "Some text before\n"
                                "-----BEGIN PGP SIGNED MESSAGE----- \r\n"
                                "Hash: SHA256\r\n"
                                "\r\n"
                                "aaaa  a.txt  \r\n"
                                "- -bbbb  b.txt\n"
                                "\n"
                                "- From here\t\n" +
                                signature + "after\n";
    const auto parts = SplitOpenPgpClearsigned(message);
    ASSERT_TRUE(parts);
    // Blanks at line ends are gone, the "- " escape is taken off, and each line end is CR LF
    // whichever way it was written. The line end before the signature is not part of the signed
    // text, so nothing follows "From here"; one kept there would change the hash and fail a good
    // signature.
    EXPECT_EQ(parts->signedText, "aaaa  a.txt\r\n-bbbb  b.txt\r\n\r\nFrom here");
    // The block runs to the end of the input, text after the armor included. That does no harm, as
    // ReadArmoredBlocks skips what stands outside a block.
    EXPECT_EQ(parts->signatureBlock, signature + "after\n");
    EXPECT_FALSE(SplitOpenPgpClearsigned("no message\n"));
    EXPECT_FALSE(
        SplitOpenPgpClearsigned("-----BEGIN PGP SIGNED MESSAGE-----\nHash: SHA256\n\nx\n"));
}

TEST(OpenPgpFingerprintText, GroupsOfFourAsPublishersShowThem) {
    const ByteList fingerprint = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0x01, 0x23,
                                  0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0x01, 0x23, 0x45, 0x67};
    EXPECT_EQ(OpenPgpFingerprintText(fingerprint),
              "0123 4567 89AB CDEF 0123 4567 89AB CDEF 0123 4567");
    EXPECT_EQ(OpenPgpFingerprintText(std::span(fingerprint).first(8)), "0123 4567 89AB CDEF");
}

TEST(OpenPgpCertificates, KeysOfOtherVersionsAndFormsAreRefusedWithTheirReason) {
    struct Case {
        const char* what;
        std::string bytes;
        OpenPgpProblem problem;
    };
    // The lengths are given because the bytes hold zeros, at which a plain literal would end. 0x99
    // opens a public key packet with a two-octet length, and the version is the first body byte.
    // 0x95 is the same for tag 5, a secret key. The RSA body of 7 bytes ends after one byte of the
    // modulus's two-byte bit count.
    const Case cases[] = {
        {"version 3 key", std::string("\x99\x00\x06\x03\x00\x00\x00\x00\x01", 9),
         OpenPgpProblem::UnsupportedVersion},
        {"version 5 key", std::string("\x99\x00\x06\x05\x00\x00\x00\x00\x01", 9),
         OpenPgpProblem::UnsupportedVersion},
        {"secret key", std::string("\x95\x00\x01\x04", 4), OpenPgpProblem::SecretKey},
        {"RSA key cut short", std::string("\x99\x00\x07\x04\x00\x00\x00\x00\x01\x08", 10),
         OpenPgpProblem::MalformedKey},
        {"compressed", std::string("\xC8\x02\x01\x00", 4), OpenPgpProblem::CompressedData},
        {"text", "hello", OpenPgpProblem::NotOpenPgp},
        {"empty", "", OpenPgpProblem::NoCertificate},
        {"past 16 MiB", std::string(MAX_KEY_FILE_BYTES + 1, '\x99'), OpenPgpProblem::FileTooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const OpenPgpCertificates read = ReadOpenPgpCertificates(c.bytes);
        EXPECT_TRUE(read.certificates.empty());
        EXPECT_EQ(read.problem, c.problem);
    }
    // Keys of the other two formats must not be claimed as OpenPGP, while an armored key is still
    // found behind a line of prose.
    EXPECT_FALSE(LooksLikeOpenPgpKey(MINISIGN_KEY));
    EXPECT_FALSE(LooksLikeOpenPgpKey(SIGNIFY_KEY));
    EXPECT_TRUE(LooksLikeOpenPgpKey(std::string("Our keys:\n") + ED25519_KEY));
}

// Version 4 RSA key bodies: created 0, algorithm 1, then n and e.
std::vector<uint8_t> RsaKeyBody(unsigned nBits, unsigned eBits) {
    std::vector<uint8_t> body = {4, 0, 0, 0, 0, 1};
    for (const unsigned bits : {nBits, eBits}) {
        body.push_back(static_cast<uint8_t>(bits >> 8));
        body.push_back(static_cast<uint8_t>(bits));
        // The first byte has to match the bit count: 4096 % 8 is 0, so nothing is shifted and it
        // is 0x80; 17 % 8 is 1, so the shift is 7 and it is 0x01. The next line fills up to (bits
        // + 7) / 8 bytes, 3 for 17 bits, counting the one pushed here.
        body.push_back(0x80 >> ((8 - bits % 8) % 8)); // the top bit set
        body.resize(body.size() + (bits + 7) / 8 - 1, 0x01);
    }
    return body;
}

TEST(OpenPgpKey, AKeyWhoseCheckCouldTakeSecondsNeverSigns) {
    struct Case {
        unsigned nBits;
        unsigned eBits;
        OpenPgpKeyKind kind;
    };
    // The middle two stand on either side of the modulus limit, 16384 and 16385 bits; exponents of
    // 64 and 65 bits do the same for the other limit. A key past either one still reads without a
    // problem and only becomes Other, so a certificate holding it need not be refused whole.
    for (const Case& c :
         {Case{4096, 17, OpenPgpKeyKind::Rsa}, Case{16384, 64, OpenPgpKeyKind::Rsa},
          Case{16385, 17, OpenPgpKeyKind::Other}, Case{4096, 65, OpenPgpKeyKind::Other}}) {
        OpenPgpKey key;
        ASSERT_EQ(ReadOpenPgpKey(RsaKeyBody(c.nBits, c.eBits), key), OpenPgpProblem::None);
        EXPECT_EQ(key.kind, c.kind) << c.nBits << " " << c.eBits;
        if (c.kind == OpenPgpKeyKind::Rsa) {
            EXPECT_EQ(key.bits, c.nBits);
        }
    }
}

TEST(OpenPgpSignatureFile, NestingAndMessagesAreRefusedWithTheirReason) {
    const auto certificates = ReadOpenPgpCertificates(ED25519_KEY).certificates;
    struct Case {
        const char* what;
        std::string bytes;
        OpenPgpProblem problem;
    };
    // 0xC4 is a one-pass signature packet, which opens a message that carries its own data, and
    // 0xC6 is a public key. The last file is one byte too long and filled with 0x88, a signature's
    // header octet, so its size has to be what refuses it.
    const Case cases[] = {
        {"compressed", std::string("\xC8\x02\x01\x00", 4), OpenPgpProblem::CompressedData},
        {"one-pass signed", std::string("\xC4\x01\x03", 3), OpenPgpProblem::SignedMessage},
        {"a key", std::string("\xC6\x01\x04", 3), OpenPgpProblem::UnexpectedPacket},
        {"nothing", "", OpenPgpProblem::NoSignature},
        {"past 1 MiB", std::string(MAX_SIGNATURE_FILE_BYTES + 1, '\x88'),
         OpenPgpProblem::FileTooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const OpenPgpSignatureResults results =
            VerifyOpenPgpSignatures(c.bytes, Bytes(SIGNED_LIST), certificates, SIGNED_AT + 60);
        EXPECT_EQ(results.problem, c.problem);
    }
}

// gpg's signatures, checked here on every platform (under Wine too).
TEST(OpenPgpFixtures, GpgsSignaturesAreGoodAndATamperedListIsNot) {
    struct Case {
        const char* key;
        const char* signature;
        const char* fingerprint;
        const char* userId;
    };
    for (const Case& c :
         {Case{ED25519_KEY, ED25519_SIGNATURE, ED25519_FINGERPRINT,
               "Release Key <release@example.org>"},
          Case{RSA_KEY, RSA_SIGNATURE, RSA_FINGERPRINT, "RSA Release <rsa@example.org>"}}) {
        SCOPED_TRACE(c.userId);
        const OpenPgpCertificates read = ReadOpenPgpCertificates(c.key);
        ASSERT_EQ(read.problem, OpenPgpProblem::None);
        ASSERT_EQ(read.certificates.size(), 1u);
        EXPECT_EQ(OpenPgpFingerprintText(read.certificates[0].primary.fingerprint), c.fingerprint);

        // The time is passed in, a minute after signing, so the verdict does not depend on the
        // clock of the machine running the test.
        const auto good = VerifyOpenPgpSignatures(c.signature, Bytes(SIGNED_LIST),
                                                  read.certificates, SIGNED_AT + 60);
        ASSERT_EQ(good.signatures.size(), 1u);
        EXPECT_EQ(good.signatures[0].verdict, OpenPgpVerdict::Good);
        EXPECT_EQ(good.signatures[0].created, SIGNED_AT);
        EXPECT_EQ(good.signatures[0].primaryUserId, c.userId);
        EXPECT_EQ(OpenPgpFingerprintText(good.signatures[0].issuer), c.fingerprint);

        std::string tampered = SIGNED_LIST;
        tampered[0] = 'X';
        const auto bad = VerifyOpenPgpSignatures(c.signature, Bytes(tampered), read.certificates,
                                                 SIGNED_AT + 60);
        ASSERT_EQ(bad.signatures.size(), 1u);
        EXPECT_EQ(bad.signatures[0].verdict, OpenPgpVerdict::Bad);
        EXPECT_EQ(bad.signatures[0].reason, OpenPgpProblem::DoesNotVerify);

        // One second before the signature was made is already too early: no allowance is made for
        // clocks that differ.
        const auto early = VerifyOpenPgpSignatures(c.signature, Bytes(SIGNED_LIST),
                                                   read.certificates, SIGNED_AT - 1);
        EXPECT_EQ(early.signatures[0].reason, OpenPgpProblem::MadeInTheFuture);
    }
    // The other's key is not the one that signed.
    const auto other =
        VerifyOpenPgpSignatures(ED25519_SIGNATURE, Bytes(SIGNED_LIST),
                                ReadOpenPgpCertificates(RSA_KEY).certificates, SIGNED_AT + 60);
    ASSERT_EQ(other.signatures.size(), 1u);
    // Not Bad: without the signer's key nothing is known about the list, and the two verdicts must
    // stay apart.
    EXPECT_EQ(other.signatures[0].verdict, OpenPgpVerdict::KeyNotGiven);
}

} // namespace
