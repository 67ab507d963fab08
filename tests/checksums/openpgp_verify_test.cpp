// OpenPGP signatures of lists judged with keys and signatures that gpg makes
// at test time; sqv, a strict verify-only tool, gives a second opinion on
// each detached case.
#include "checksums/OpenPgpCertificate.h"
#include "checksums/OpenPgpClearsigned.h"
#include "checksums/OpenPgpFingerprintText.h"
#include "checksums/OpenPgpPackets.h"
#include "checksums/OpenPgpVerify.h"
#include "support/GpgHome.h"

#include <gtest/gtest.h>

#include <ctime>
#include <memory>

namespace {

constexpr char LIST[] = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad  a.txt\n"
                        "2d711642b726b04401627ca9fbac32f5c8530fb1903cc4db02258717921a4881  x.txt\n";
// A well-formed list that LIST's signatures do not cover: the digest of a.txt stands here under
// another name.
constexpr char OTHER_LIST[] =
    "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad  evil.txt\n";

std::span<const uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

int64_t Now() {
    return static_cast<int64_t>(std::time(nullptr));
}

// Takes out the spaces between the groups, so the text can be compared with the unbroken 40 digits
// that gpg's fingerprints have here.
std::string Hex(const OpenPgpFingerprint& fingerprint) {
    std::string text = OpenPgpFingerprintText(fingerprint);
    std::erase(text, ' ');
    return text;
}

// Packets of a binary key, to splice in a test; and one written again.
std::vector<OpenPgpPacket> PacketsOf(const std::string& bytes) {
    std::vector<OpenPgpPacket> packets;
    OpenPgpPacketReader reader(Bytes(bytes), MAX_KEY_PACKET_BYTES);
    // Next gives nothing both at the end and on a refusal, so the loop alone cannot tell them
    // apart. The Problem check after it does; without that, a key cut short would pass as one with
    // fewer packets.
    while (const auto packet = reader.Next()) {
        packets.push_back(*packet);
    }
    EXPECT_EQ(reader.Problem(), OpenPgpProblem::None);
    return packets;
}

// Writes a new-format header with the five-octet length, which fits a body of whatever size. A
// body of 300 bytes under tag 14 starts CE FF 00 00 01 2C.
std::string Packet(uint8_t tag, std::span<const uint8_t> body) {
    const uint32_t length = static_cast<uint32_t>(body.size());
    std::string packet = {static_cast<char>(0xC0 | tag),   static_cast<char>(0xFF),
                          static_cast<char>(length >> 24), static_cast<char>(length >> 16),
                          static_cast<char>(length >> 8),  static_cast<char>(length)};
    packet.append(reinterpret_cast<const char*>(body.data()), body.size());
    return packet;
}

// The header may differ from the one gpg wrote. Signatures over keys still verify, as they hash
// the key's body behind a prefix of their own and not the packet's header.
std::string Packet(const OpenPgpPacket& packet) {
    return Packet(packet.tag, packet.body);
}

// A version 4 signature without its unhashed subpackets: gpg keeps the
// back-signature there, so the binding still verifies without it.
std::string WithoutUnhashedArea(std::span<const uint8_t> signature) {
    // Version, type, key algorithm and hash algorithm take bytes 0 to 3, and bytes 4 and 5 hold
    // the length of the hashed area, which starts at 6. With a hashed length of 29, hashedEnd is
    // 35, where the two-byte length of the unhashed area stands.
    const size_t hashedEnd = 6 + ((signature[4] << 8) | signature[5]);
    const size_t unhashedLength = (signature[hashedEnd] << 8) | signature[hashedEnd + 1];
    // Kept byte for byte up to here, since this is the part the signature covers. The two zeros
    // that follow are the new length of an empty unhashed area.
    std::vector<uint8_t> body(signature.begin(), signature.begin() + hashedEnd);
    body.push_back(0);
    body.push_back(0);
    // Goes on behind the old length and its area, with the two check bytes of the hash and the
    // signature's numbers.
    body.insert(body.end(), signature.begin() + hashedEnd + 2 + unhashedLength, signature.end());
    return Packet(TAG_SIGNATURE, body);
}

// The keys every test shares: made once, as making them is the slow part.
class OpenPgpGpg : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite. The tests share this one keyring, so a key
    // that a test adds is still there for the tests after it.
    static void SetUpTestSuite() {
        gpg = std::make_unique<GpgHome>();
        for (const char* algorithm : ALGORITHMS) {
            gpg->MakeKey(algorithm, algorithm);
        }
        // Kept out of ALGORITHMS because its signatures are expected to be refused as WeakKey,
        // while the loop over ALGORITHMS expects each one to be good.
        gpg->MakeKey("rsa1024", "rsa1024");
        // A primary that only certifies, with a signing subkey.
        const std::string primary = gpg->MakeKey("certifier", "ed25519", "cert");
        // This subkey is the one that FingerprintOf("certifier", 0) returns.
        gpg->Run("--quick-add-key " + primary + " nistp256/ecdsa sign never");
    }
    static void TearDownTestSuite() { gpg.reset(); }

    // The default for now is evaluated at each call, not once, so a signature made a moment
    // earlier does not lie in the future.
    static OpenPgpSignatureResults Verify(const std::string& signature, const std::string& data,
                                          const std::string& keys, int64_t now = Now()) {
        const OpenPgpCertificates read = ReadOpenPgpCertificates(keys);
        EXPECT_EQ(read.problem, OpenPgpProblem::None);
        return VerifyOpenPgpSignatures(signature, Bytes(data), read.certificates, now);
    }

    // The one result of a one-signature file.
    static OpenPgpSignatureResult VerifyOne(const std::string& signature, const std::string& data,
                                            const std::string& keys, int64_t now = Now()) {
        const OpenPgpSignatureResults results = Verify(signature, data, keys, now);
        EXPECT_EQ(results.problem, OpenPgpProblem::None);
        // ASSERT macros return nothing and cannot stand in a function with a result. An empty
        // result is returned instead, so a wrong count fails the test without an index past the
        // end.
        if (results.signatures.size() != 1) {
            ADD_FAILURE() << "signatures: " << results.signatures.size();
            return {};
        }
        return results.signatures[0];
    }

    static std::string DetachedBy(const std::string& fingerprint, const std::string& data = LIST,
                                  const std::string& options = "") {
        // The "!" makes gpg sign with exactly this key. Without it gpg may choose another key of
        // the same certificate, and tests telling a primary from its subkey would prove nothing.
        return gpg->Sign(data, "-u " + fingerprint + "! " + options + " --detach-sign");
    }

    // Each algorithm gpg 2.2 makes signing keys of.
    static constexpr const char* ALGORITHMS[] = {
        "rsa2048",  "rsa3072",         "dsa2048",         "dsa3072",         "nistp256", "nistp384",
        "nistp521", "brainpoolP256r1", "brainpoolP384r1", "brainpoolP512r1", "ed25519"};
    static inline std::unique_ptr<GpgHome> gpg;
};

TEST_F(OpenPgpGpg, EachAlgorithmsSignatureIsGoodAndATamperedListIsNot) {
    for (const char* algorithm : ALGORITHMS) {
        SCOPED_TRACE(algorithm);
        const std::string fingerprint = gpg->FingerprintOf(algorithm);
        // 20 bytes of a version 4 fingerprint give 40 digits. Stopping here keeps a key that could
        // not be made from showing up as a failed signature further down.
        ASSERT_EQ(fingerprint.size(), 40u);
        const std::string key = gpg->Export(fingerprint);
        const std::string signature = DetachedBy(fingerprint);

        const OpenPgpSignatureResult good = VerifyOne(signature, LIST, key);
        EXPECT_EQ(good.verdict, OpenPgpVerdict::Good);
        EXPECT_EQ(good.reason, OpenPgpProblem::None);
        ASSERT_TRUE(good.primaryFingerprint);
        EXPECT_EQ(Hex(*good.primaryFingerprint), fingerprint);
        EXPECT_FALSE(good.bySubkey);
        EXPECT_EQ(good.primaryUserId, std::string(algorithm) + " <" + algorithm + "@example.org>");
        // Debian's sqv has no brainpool curves: gpg is the oracle there.
        const bool bySqv = !std::string_view(algorithm).starts_with("brainpool");
        EXPECT_TRUE(bySqv ? gpg->SqvGood(key, signature, LIST) : gpg->GpgGood(signature, LIST));

        std::string tampered = LIST;
        // Turns the '8' at index 3 into a '9'. The list stays well formed, so nothing but the
        // signature can tell that it was changed.
        tampered[3] ^= 1;
        EXPECT_EQ(VerifyOne(signature, tampered, key).reason, OpenPgpProblem::DoesNotVerify);
        EXPECT_FALSE(bySqv ? gpg->SqvGood(key, signature, tampered)
                           : gpg->GpgGood(signature, tampered));
    }
}

// DSA and ECDSA sign the digest cut to their order's length; gpg makes
// them no digest shorter than that order (SHA-224 with a 256-bit one).
TEST_F(OpenPgpGpg, EachHashWithKeysThatCutItAndOneThatDoesNot) {
    for (const char* algorithm : {"rsa2048", "dsa2048", "nistp256"}) {
        const std::string fingerprint = gpg->FingerprintOf(algorithm);
        const std::string key = gpg->Export(fingerprint);
        for (const char* hash : {"SHA224", "SHA256", "SHA384", "SHA512"}) {
            // Compared as string_view, since == on two const char* compares addresses. Ten pairs
            // are left: four hashes with rsa2048 and three with each of the others.
            if (std::string_view(hash) == "SHA224" && std::string_view(algorithm) != "rsa2048") {
                continue;
            }
            SCOPED_TRACE(std::string(algorithm) + " " + hash);
            const std::string signature =
                DetachedBy(fingerprint, LIST, std::string("--digest-algo ") + hash);
            EXPECT_EQ(VerifyOne(signature, LIST, key).verdict, OpenPgpVerdict::Good);
            EXPECT_TRUE(gpg->SqvGood(key, signature, LIST));
            EXPECT_EQ(VerifyOne(signature, OTHER_LIST, key).reason, OpenPgpProblem::DoesNotVerify);
        }
    }
}

TEST_F(OpenPgpGpg, ArmoredKeyAndSignatureReadAsTheBinaryOnes) {
    const std::string fingerprint = gpg->FingerprintOf("ed25519");
    const std::string signature = DetachedBy(fingerprint, LIST, "--armor");
    // Makes sure gpg did write armor; otherwise the test would pass on a binary signature and show
    // nothing.
    ASSERT_TRUE(signature.starts_with("-----BEGIN PGP SIGNATURE-----"));
    const std::string key = gpg->Export(fingerprint, true);
    EXPECT_EQ(VerifyOne(signature, LIST, key).verdict, OpenPgpVerdict::Good);
    // sqv gets the binary export, so its opinion here is on the armored signature and not on the
    // armored key.
    EXPECT_TRUE(gpg->SqvGood(gpg->Export(fingerprint), signature, LIST));
}

TEST_F(OpenPgpGpg, TextModeSignsTheListWithCrLfLineEnds) {
    const std::string fingerprint = gpg->FingerprintOf("nistp256");
    const std::string key = gpg->Export(fingerprint);
    const std::string crlf = "aaaa  a.txt\r\nbbbb  b.txt\r\n";
    const std::string lf = "aaaa  a.txt\nbbbb  b.txt\n";
    // A text signature hashes each line end as CR LF, so one made over either form has to hold for
    // both: four pairs in all.
    for (const std::string& signed_ : {crlf, lf}) {
        const std::string signature = DetachedBy(fingerprint, signed_, "--textmode");
        for (const std::string& checked : {crlf, lf}) {
            EXPECT_EQ(VerifyOne(signature, checked, key).verdict, OpenPgpVerdict::Good);
            EXPECT_TRUE(gpg->SqvGood(key, signature, checked));
        }
        // Only the form of a line end is evened out, not whether there is one: without the last CR
        // LF the hashed text is shorter.
        EXPECT_EQ(VerifyOne(signature, "aaaa  a.txt\r\nbbbb  b.txt", key).reason,
                  OpenPgpProblem::DoesNotVerify);
    }
    // Unlike a clearsigned text's, a text signature's trailing blanks are signed.
    const std::string blanks = "aaaa  a.txt  \nbbbb  b.txt\t\n";
    const std::string signature = DetachedBy(fingerprint, blanks, "--textmode");
    EXPECT_EQ(VerifyOne(signature, blanks, key).verdict, OpenPgpVerdict::Good);
    EXPECT_TRUE(gpg->SqvGood(key, signature, blanks));
    EXPECT_EQ(VerifyOne(signature, lf, key).reason, OpenPgpProblem::DoesNotVerify);
    EXPECT_FALSE(gpg->SqvGood(key, signature, lf));
}

TEST_F(OpenPgpGpg, AClearsignedListsTextIsWhatItsSignatureCovers) {
    const std::string fingerprint = gpg->FingerprintOf("rsa2048");
    const std::string key = gpg->Export(fingerprint);
    // One line for each thing clearsigning touches: blanks and a tab at line ends, a dash at the
    // start of a line, and an empty line. The dash within "-b.txt" has to stay as it is.
    const std::string list = "aaaa  a.txt  \n-bbbb  -b.txt\n\ncccc  c.txt\t\n";
    const std::string message = gpg->Sign(list, "-u " + fingerprint + " --clearsign");
    // Confirms that gpg escaped the leading dash, so that taking the escape off is really tested.
    ASSERT_NE(message.find("- -bbbb"), std::string::npos);
    const std::string file = "Text before the message\n" + message + "after\n";

    const auto parts = SplitOpenPgpClearsigned(file);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->signedText, "aaaa  a.txt\r\n-bbbb  -b.txt\r\n\r\ncccc  c.txt");
    EXPECT_EQ(VerifyOne(std::string(parts->signatureBlock), parts->signedText, key).verdict,
              OpenPgpVerdict::Good);
    EXPECT_TRUE(gpg->GpgGoodClearsigned(message));

    std::string tampered = file;
    // The first "cccc" is in the signed text, ahead of the signature, so the armor stays whole and
    // the failure is the text's alone.
    tampered.replace(tampered.find("cccc"), 4, "cccd");
    const auto bad = SplitOpenPgpClearsigned(tampered);
    ASSERT_TRUE(bad);
    EXPECT_EQ(VerifyOne(std::string(bad->signatureBlock), bad->signedText, key).reason,
              OpenPgpProblem::DoesNotVerify);
    EXPECT_FALSE(gpg->GpgGoodClearsigned(tampered));
}

TEST_F(OpenPgpGpg, ASigningSubkeyOfACertifyOnlyPrimary) {
    const std::string primary = gpg->FingerprintOf("certifier");
    const std::string subkey = gpg->FingerprintOf("certifier", 0);
    ASSERT_EQ(subkey.size(), 40u);
    const std::string key = gpg->Export(primary);
    const std::string signature = DetachedBy(subkey);
    const OpenPgpSignatureResult result = VerifyOne(signature, LIST, key);
    EXPECT_EQ(result.verdict, OpenPgpVerdict::Good);
    EXPECT_TRUE(result.bySubkey);
    // Both are needed before they are read below: the certificate is named by its primary, while
    // the signature was made by another key in it.
    ASSERT_TRUE(result.primaryFingerprint && result.signingKeyFingerprint);
    EXPECT_EQ(Hex(*result.primaryFingerprint), primary);
    EXPECT_EQ(Hex(*result.signingKeyFingerprint), subkey);
    EXPECT_TRUE(gpg->SqvGood(key, signature, LIST));
    // The primary itself may not sign.
    const std::string byPrimary = DetachedBy(primary);
    // gpg may decline to sign with a key that only certifies, and then there is nothing to judge.
    // If it does sign, the verdict must still be NotForSigning.
    if (!byPrimary.empty()) {
        EXPECT_EQ(VerifyOne(byPrimary, LIST, key).reason, OpenPgpProblem::NotForSigning);
    }
}

TEST_F(OpenPgpGpg, AKeyringAndAKeysTextHoldSeveralCertificates) {
    const std::string keyring = gpg->Export("");
    const OpenPgpCertificates read = ReadOpenPgpCertificates(keyring);
    EXPECT_EQ(read.problem, OpenPgpProblem::None);
    // The eleven of ALGORITHMS plus rsa1024 and certifier make 13. The count is exact, so it holds
    // only while the tests that make further keys run after this one.
    EXPECT_EQ(read.certificates.size(), std::size(ALGORITHMS) + 2);

    std::string keys = "This file holds the keys of the release managers.\n\n";
    for (const char* name : {"nistp384", "ed25519", "rsa2048"}) {
        // Each armored key stands under a plain "pub" line, so the reader has to find three blocks
        // with prose before and between them.
        keys += std::string("pub   ") + name + "\n" + gpg->Export(gpg->FingerprintOf(name), true) +
                "\n";
    }
    const OpenPgpCertificates fromText = ReadOpenPgpCertificates(keys);
    EXPECT_EQ(fromText.problem, OpenPgpProblem::None);
    EXPECT_EQ(fromText.certificates.size(), 3u);
    EXPECT_TRUE(LooksLikeOpenPgpKey(keys));
    EXPECT_TRUE(LooksLikeOpenPgpKey(keyring));

    const std::string signature = DetachedBy(gpg->FingerprintOf("ed25519"));
    EXPECT_EQ(VerifyOne(signature, LIST, keyring).verdict, OpenPgpVerdict::Good);
    EXPECT_EQ(VerifyOne(signature, LIST, keys).verdict, OpenPgpVerdict::Good);
}

TEST_F(OpenPgpGpg, TwoSignaturesInOneFileAreJudgedEach) {
    const std::string a = gpg->FingerprintOf("ed25519");
    const std::string b = gpg->FingerprintOf("nistp256");
    // Two -u options put two signature packets into one file, but only the first signer's key is
    // given to Verify. One missing key must not spoil the result of the other signature.
    const std::string signature = gpg->Sign(LIST, "-u " + a + " -u " + b + " --detach-sign");
    const OpenPgpSignatureResults results = Verify(signature, LIST, gpg->Export(a));
    ASSERT_EQ(results.signatures.size(), 2u);
    int good = 0;
    int notGiven = 0;
    for (const OpenPgpSignatureResult& result : results.signatures) {
        good += result.verdict == OpenPgpVerdict::Good;
        if (result.verdict == OpenPgpVerdict::KeyNotGiven) {
            ++notGiven;
            // 40 digits and 9 spaces: the issuer is named by its full fingerprint even though its
            // key is not at hand. An 8-byte key ID would give 19 characters.
            EXPECT_EQ(OpenPgpFingerprintText(result.issuer).size(), 49u);
            EXPECT_FALSE(result.primaryFingerprint);
        }
    }
    // Counted and not indexed, so the test does not depend on the order in which gpg writes the
    // two.
    EXPECT_EQ(good, 1);
    EXPECT_EQ(notGiven, 1);
    EXPECT_TRUE(gpg->SqvGood(gpg->Export(a), signature, LIST));
}

// Each of these must not read good, by sqv either.
TEST_F(OpenPgpGpg, WhatMustNotReadGood) {
    const std::string ed = gpg->FingerprintOf("ed25519");
    const std::string edKey = gpg->Export(ed);
    const std::string signature = DetachedBy(ed);
    struct Case {
        const char* what;
        std::string signature;
        std::string data;
        std::string keys;
        OpenPgpVerdict verdict;
        OpenPgpProblem reason;
    };
    // A key that was not given leaves no reason, as nothing is wrong with the signature itself;
    // the others are Bad, each for a reason of its own. The "!" before the notation's name marks
    // it critical, and a critical part that is not understood must make the signature fail.
    const Case cases[] = {
        {"another key", signature, LIST, gpg->Export(gpg->FingerprintOf("nistp256")),
         OpenPgpVerdict::KeyNotGiven, OpenPgpProblem::None},
        {"SHA-1", DetachedBy(ed, LIST, "--digest-algo SHA1"), LIST, edKey, OpenPgpVerdict::Bad,
         OpenPgpProblem::WeakHash},
        {"another file", signature, OTHER_LIST, edKey, OpenPgpVerdict::Bad,
         OpenPgpProblem::DoesNotVerify},
        {"RSA 1024", DetachedBy(gpg->FingerprintOf("rsa1024")), LIST,
         gpg->Export(gpg->FingerprintOf("rsa1024")), OpenPgpVerdict::Bad, OpenPgpProblem::WeakKey},
        {"unknown critical notation",
         DetachedBy(ed, LIST, "--sig-notation '!tallo-test@example.org=1'"), LIST, edKey,
         OpenPgpVerdict::Bad, OpenPgpProblem::UnknownCriticalSubpacket},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty signature would be refused by sqv as well, so without this a case that gpg
        // could not make would seem to agree.
        ASSERT_FALSE(c.signature.empty());
        const OpenPgpSignatureResult result = VerifyOne(c.signature, c.data, c.keys);
        EXPECT_EQ(result.verdict, c.verdict);
        EXPECT_EQ(result.reason, c.reason);
        EXPECT_FALSE(gpg->SqvGood(c.keys, c.signature, c.data));
    }
}

TEST_F(OpenPgpGpg, ASignatureFromTheFutureIsNotGood) {
    const std::string signature = DetachedBy(gpg->FingerprintOf("ed25519"));
    const std::string key = gpg->Export(gpg->FingerprintOf("ed25519"));
    // The clock given to the check is set back a day instead of signing ahead of time, so the
    // fresh signature lies 24 hours in its future.
    EXPECT_EQ(VerifyOne(signature, LIST, key, Now() - 24 * 3600).reason,
              OpenPgpProblem::MadeInTheFuture);
}

TEST_F(OpenPgpGpg, ASigningSubkeyWithoutItsBackSignatureIsNotGood) {
    const std::string subkey = gpg->FingerprintOf("certifier", 0);
    const std::string signature = DetachedBy(subkey);
    const std::string exported = gpg->Export(gpg->FingerprintOf("certifier"));
    std::string spliced;
    for (const OpenPgpPacket& packet : PacketsOf(exported)) {
        // Byte 1 of a signature's body is its type. Only subkey bindings are cut; the primary's
        // own signatures go through unchanged, so the certificate still reads and the subkey is
        // still found.
        const bool binding = packet.tag == TAG_SIGNATURE && packet.body[1] == SIG_SUBKEY_BINDING;
        spliced += binding ? WithoutUnhashedArea(packet.body) : Packet(packet);
    }
    const OpenPgpSignatureResult result = VerifyOne(signature, LIST, spliced);
    EXPECT_EQ(result.verdict, OpenPgpVerdict::Bad);
    // The binding still verifies, since the unhashed area is not covered by it, so the reason is
    // not SubkeyNotBound. A signing subkey must also sign its primary, or a certificate could
    // claim a subkey whose holder never agreed.
    EXPECT_EQ(result.reason, OpenPgpProblem::NoBackSignature);
    EXPECT_FALSE(gpg->SqvGood(spliced, signature, LIST));
}

TEST_F(OpenPgpGpg, AnAttackersSubkeyGraftedOntoTheGivenCertificateIsNotBound) {
    const std::string mallory = gpg->MakeKey("mallory", "ed25519", "cert");
    gpg->Run("--quick-add-key " + mallory + " nistp256/ecdsa sign never");
    const std::string signature = DetachedBy(gpg->FingerprintOf("mallory", 0));
    std::string grafted = gpg->Export(gpg->FingerprintOf("certifier"));
    const std::string attackers = gpg->Export(mallory);
    bool inSubkey = false;
    for (const OpenPgpPacket& packet : PacketsOf(attackers)) {
        // Once set it stays set, so the first subkey and everything after it are copied, its
        // binding signature included, while the primary and user ID before it are left behind.
        inSubkey = inSubkey || packet.tag == TAG_PUBLIC_SUBKEY;
        if (inSubkey) {
            grafted += Packet(packet);
        }
    }
    const OpenPgpSignatureResult result = VerifyOne(signature, LIST, grafted);
    EXPECT_EQ(result.verdict, OpenPgpVerdict::Bad);
    // The binding was made by mallory's primary over mallory's primary, so it cannot verify under
    // the certifier it now follows.
    EXPECT_EQ(result.reason, OpenPgpProblem::SubkeyNotBound);
    EXPECT_EQ(Hex(*result.primaryFingerprint), gpg->FingerprintOf("certifier"));
    EXPECT_FALSE(gpg->SqvGood(grafted, signature, LIST));
    // The same signature is good with the certificate the subkey came from, so it is the move
    // alone that makes it fail above.
    EXPECT_TRUE(gpg->SqvGood(gpg->Export(mallory), signature, LIST));
}

TEST_F(OpenPgpGpg, ARevokedKeysSignatureIsNotGood) {
    const std::string fingerprint = gpg->MakeKey("revoked", "ed25519");
    const std::string signature = DetachedBy(fingerprint);
    // Good before the revocation, so the later refusal can only come from it.
    EXPECT_EQ(VerifyOne(signature, LIST, gpg->Export(fingerprint)).verdict, OpenPgpVerdict::Good);
    // gpg keeps a revocation without a reason ready, its armor line disarmed by a colon.
    std::string revocation = ReadWhole(gpg->File("openpgp-revocs.d") / (fingerprint + ".rev"));
    // find gives the position of the colon itself, so taking out one character leaves a proper
    // armor line that gpg will import.
    revocation.erase(revocation.find(":-----BEGIN"), 1);
    WriteWhole(gpg->File("revocation"), revocation);
    ASSERT_TRUE(gpg->Run("--import '" + gpg->File("revocation").string() + "'"));
    const std::string key = gpg->Export(fingerprint);
    // The signature was made before the revocation and is refused all the same: a revocation that
    // gives no reason counts for the whole life of the key, unlike the superseded one in the next
    // test.
    EXPECT_EQ(VerifyOne(signature, LIST, key).reason, OpenPgpProblem::KeyRevoked);
    EXPECT_FALSE(gpg->SqvGood(key, signature, LIST));
}

// Superseded keys keep the signatures made before: a soft revocation
// counts from its own time on.
TEST_F(OpenPgpGpg, ASupersededKeysSignaturesBeforeItsRevocationStayGood) {
    // Ten days back leaves room for the whole course of events to lie in the past: signed on day
    // 1, revoked on day 2, signed on day 3. Otherwise a signature could be refused for being in
    // the future.
    const long long made = Now() - 10 * 24 * 3600;
    const std::string fingerprint = gpg->MakeKey("superseded", "ed25519", "sign", made);
    const std::string options = "-u " + fingerprint + "! --detach-sign";
    const std::string before = gpg->Sign(LIST, options, made + 24 * 3600);
    // Dated after the revocation but made before Revoke is called, since gpg does not sign with a
    // key it knows to be revoked.
    const std::string after = gpg->Sign(LIST, options, made + 3 * 24 * 3600);
    ASSERT_TRUE(gpg->Revoke(fingerprint, 2, made + 2 * 24 * 3600));
    const std::string key = gpg->Export(fingerprint);
    EXPECT_EQ(VerifyOne(before, LIST, key).verdict, OpenPgpVerdict::Good);
    EXPECT_TRUE(gpg->SqvGood(key, before, LIST));
    EXPECT_EQ(VerifyOne(after, LIST, key).reason, OpenPgpProblem::KeyRevoked);
    EXPECT_FALSE(gpg->SqvGood(key, after, LIST));

    // Compromised: nothing it signed is good any more.
    const std::string compromised = gpg->MakeKey("compromised", "ed25519", "sign", made);
    // Signed a minute after the key was made and almost two days before the revocation, so the
    // reason given for revoking is what separates it from the good signature above.
    const std::string early = gpg->Sign(LIST, "-u " + compromised + "! --detach-sign", made + 60);
    ASSERT_TRUE(gpg->Revoke(compromised, 1, made + 2 * 24 * 3600));
    const std::string compromisedKey = gpg->Export(compromised);
    EXPECT_EQ(VerifyOne(early, LIST, compromisedKey).reason, OpenPgpProblem::KeyRevoked);
    EXPECT_FALSE(gpg->SqvGood(compromisedKey, early, LIST));
}

TEST_F(OpenPgpGpg, ARevokedUserIdIsNotTheOneNamed) {
    const long long made = Now() - 10 * 24 * 3600;
    const std::string fingerprint = gpg->MakeKey("renamed", "ed25519", "sign", made);
    ASSERT_TRUE(
        gpg->Run("--quick-add-uid " + fingerprint + " 'New Name <new@example.org>'", made + 60));
    const std::string signature =
        gpg->Sign(LIST, "-u " + fingerprint + "! --detach-sign", made + 24 * 3600);
    EXPECT_EQ(VerifyOne(signature, LIST, gpg->Export(fingerprint)).primaryUserId,
              "renamed <renamed@example.org>");
    // Revoked after the signature was made here, though dated before it. The signature stays the
    // same; only the exported certificate changes, and the name has to follow it.
    ASSERT_TRUE(gpg->Run("--quick-revoke-uid " + fingerprint + " 'renamed <renamed@example.org>'",
                         made + 120));
    const OpenPgpSignatureResult result = VerifyOne(signature, LIST, gpg->Export(fingerprint));
    // Revoking a user ID takes away a name and not the key, so the verdict stays good.
    EXPECT_EQ(result.verdict, OpenPgpVerdict::Good);
    EXPECT_EQ(result.primaryUserId, "New Name <new@example.org>");
}

// Made ten days ago without an expiry, the key was given one of a day an
// hour later (gpg keeps only that newer self-signature): a signature from
// before the expiry is good, one after it is not.
TEST_F(OpenPgpGpg, ASignatureMadeAfterTheKeyExpiredIsNotGood) {
    const long long made = Now() - 10 * 24 * 3600;
    const std::string fingerprint = gpg->MakeKey("expiring", "ed25519", "sign", made);
    const std::string options = "-u " + fingerprint + "! --detach-sign";
    const std::string before = gpg->Sign(LIST, options, made + 3 * 3600);
    // Both signatures are made before the expiry is set, while gpg still takes the key as valid on
    // day 2.
    const std::string after = gpg->Sign(LIST, options, made + 2 * 24 * 3600);
    // One day from an hour after the key was made ends 25 hours into its life. The signature at 3
    // hours lies within that, the one at 48 hours does not.
    ASSERT_TRUE(gpg->Run("--quick-set-expire " + fingerprint + " 1d", made + 3600));
    const std::string key = gpg->Export(fingerprint);
    EXPECT_EQ(VerifyOne(before, LIST, key).verdict, OpenPgpVerdict::Good);
    EXPECT_TRUE(gpg->SqvGood(key, before, LIST));
    EXPECT_EQ(VerifyOne(after, LIST, key).reason, OpenPgpProblem::KeyExpired);
    EXPECT_FALSE(gpg->SqvGood(key, after, LIST));
}

} // namespace
