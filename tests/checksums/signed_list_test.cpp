// Lists with signatures: the signed text told from its wrapping, and the
// signatures of signify and minisign checked with a key.
#include "checksums/Base64.h"
#include "checksums/ChecksumList.h"
#include "checksums/ListSignature.h"
#include "support/SignedListFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr char SHA256_X[] = "2d711642b726b04401627ca9fbac32f5c8530fb1903cc4db02258717921a4881";
// The path the parser is told; the tests create no file there, since the text is passed beside it.
constexpr char16_t LIST[] = u"/nowhere/tallo-test/SHA256";

// Lays out minisign's four lines: untrusted comment, signature, trusted comment, global signature.
// The global signature covers the signature and the trusted comment, so MINISIGN_GLOBAL fits the
// comment "release 1" and no other.
std::string MinisignOf(const std::string& comment) {
    return std::string("untrusted comment: signature from minisign secret key\n") + MINISIGN_LINE +
           "\ntrusted comment: " + comment + "\n" + MINISIGN_GLOBAL + "\n";
}

TEST(Base64, DecodesOnlyWellFormedText) {
    // No text is a valid encoding of no bytes, so the result is an empty vector, which a caller
    // can tell from the nullopt of a failure.
    EXPECT_EQ(DecodeBase64(""), std::vector<uint8_t>{});
    EXPECT_EQ(DecodeBase64("YWJj"), (std::vector<uint8_t>{'a', 'b', 'c'}));
    EXPECT_EQ(DecodeBase64("YQ=="), (std::vector<uint8_t>{'a'}));
    EXPECT_EQ(DecodeBase64("YWI="), (std::vector<uint8_t>{'a', 'b'}));
    // "YR==" has the right shape, but one byte uses just the top two bits of its second character.
    // R is 17, 010001, so its low four bits are not zero; Q is 16, 010000, and passes above. The
    // others have a wrong length, a foreign character or misplaced padding.
    for (const char* bad : {"YR==", "YWJ", "YW J", "YW*j", "Y===", "=YWJ"}) {
        EXPECT_EQ(DecodeBase64(bad), std::nullopt) << bad;
    }
}

TEST(SigningKey, FromAPubFileOrItsKeyLine) {
    const auto key = ParseSigningKey(MINISIGN_KEY);
    ASSERT_TRUE(key);
    // KeyIdText shows the eight bytes from last to first and drops a leading zero: the array below
    // ends in BA 0E, so its text starts with EBA and has fifteen digits.
    EXPECT_EQ(KeyIdText(key->number), "C8D2E7027564CFA3");
    // The key line alone must give the same key as the whole .pub text with its comment.
    const auto line = ParseSigningKey("RWSjz2R1AufSyCTYBaiRjk9fbYtu6hRKmQl/nwmzd2RQp2MWcKnqJWYi");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->key, key->key);
    EXPECT_EQ(KeyIdText(ParseSigningKey(SIGNIFY_KEY)->number), "8FBD353CE3FAC3E0");
    // As minisign's own .pub comment shows a number with a leading zero.
    EXPECT_EQ(KeyIdText({0xA1, 0x71, 0xBA, 0x64, 0x61, 0xB0, 0xBA, 0x0E}), "EBAB06164BA71A1");
    // A signature line is base64 too, so decoding alone does not make a key. Text with a second
    // key line is refused instead of one of the two being picked.
    for (const std::string& bad :
         {std::string(""), std::string("not a key"), std::string(MINISIGN_LINE),
          std::string(MINISIGN_KEY) +
              "RWSjz2R1AufSyCTYBaiRjk9fbYtu6hRKmQl/nwmzd2RQp2MWcKnqJWYi\n"}) {
        EXPECT_EQ(ParseSigningKey(bad), std::nullopt) << bad;
    }
}

// Only the signed text is checked: armour headers skipped, dash escapes
// undone, and a line after the signature is never taken as signed.
TEST(SignedList, AClearsignedListChecksOnlyItsSignedText) {
    // OpenPGP puts "- " before a signed line that starts with a dash. Undone, the second line
    // reads "-x.txt 8CDC1683", a name followed by its CRC-32. The evil.txt line has the same form
    // as the first line, yet it must give no entry because it stands after the signature.
    const std::string text = std::string("-----BEGIN PGP SIGNED MESSAGE-----\n"
                                         "Hash: SHA256\n"
                                         "\n") +
                             SHA256_X + "  a\n" + "- -x.txt 8CDC1683\n" +
                             "-----BEGIN PGP SIGNATURE-----\n"
                             "\n"
                             "iQEzBAEBCAAdFiEE\n"
                             "-----END PGP SIGNATURE-----\n" +
                             SHA256_X + "  evil.txt\n";
    const ChecksumList list = ParseChecksumList(LIST, text);
    EXPECT_EQ(list.embeddedSignature, EmbeddedSignature::OpenPgpClearsigned);
    ASSERT_EQ(list.entries.size(), 2u);
    EXPECT_EQ(list.entries[0].entry.name, "a");
    EXPECT_EQ(list.entries[1].entry.name, "-x.txt");
    EXPECT_EQ(list.notUnderstoodCount, 1u);
    // No key is given here either, but the note is OpenPgpNotChecked and not NoKeyGiven: the form
    // is decided before the key matters.
    const std::vector<ListSignature> signatures = CheckListSignatures(list, text, std::nullopt);
    ASSERT_EQ(signatures.size(), 1u);
    EXPECT_EQ(signatures[0].verdict, SignatureVerdict::NotChecked);
    EXPECT_EQ(signatures[0].note, SignatureNote::OpenPgpNotChecked);
}

TEST(SignedList, SignifysEmbeddedFormIsCheckedWithItsKey) {
    // Signify's embedded form puts its header before the message in the same text. The header must
    // not count as lines not understood, hence the zero below.
    const std::string text = std::string(SIGNIFY_HEADER) + SIGNED_LIST;
    const ChecksumList list = ParseChecksumList(LIST, text);
    EXPECT_EQ(list.embeddedSignature, EmbeddedSignature::Signify);
    ASSERT_EQ(list.entries.size(), 1u);
    EXPECT_EQ(list.notUnderstoodCount, 0u);

    const auto good = CheckListSignatures(list, text, ParseSigningKey(SIGNIFY_KEY));
    ASSERT_EQ(good.size(), 1u);
    EXPECT_EQ(good[0].form, SignatureForm::Signify);
    EXPECT_EQ(good[0].verdict, SignatureVerdict::Good);
    EXPECT_EQ(good[0].keyId, "8FBD353CE3FAC3E0");

    std::string tampered = text;
    // Changes one byte of the list near its end and leaves the header alone, so the signature can
    // still be read and fails on the message. The changed text is parsed anew because the check
    // takes a list and its text as a pair.
    tampered[tampered.size() - 2] = 'e';
    const auto bad = CheckListSignatures(ParseChecksumList(LIST, tampered), tampered,
                                         ParseSigningKey(SIGNIFY_KEY));
    ASSERT_EQ(bad.size(), 1u);
    EXPECT_EQ(bad[0].verdict, SignatureVerdict::Bad);
    EXPECT_EQ(bad[0].note, SignatureNote::DoesNotVerify);

    // Without a key the signature is still reported, so a caller can tell an unchecked signature
    // from a list that has none.
    const auto unchecked = CheckListSignatures(list, text, std::nullopt);
    ASSERT_EQ(unchecked.size(), 1u);
    EXPECT_EQ(unchecked[0].verdict, SignatureVerdict::NotChecked);
    EXPECT_EQ(unchecked[0].note, SignatureNote::NoKeyGiven);
}

TEST(SignedList, MinisignsDetachedSignaturesInBothForms) {
    struct Case {
        std::string signature;
        std::string message;
        const char* key;
        SignatureVerdict verdict;
        SignatureNote note;
    };
    // The note names the step that failed. "release 2" leaves the signature of the list intact and
    // breaks the global one; an added newline breaks the first; a key with another number gives
    // OtherKey. Bad means a signature of a known form failed, NotChecked that the form cannot be
    // checked here. The legacy form signs the message itself, the newer one its BLAKE2b hash.
    for (const Case& c : {
             Case{MinisignOf("release 1"), SIGNED_LIST, MINISIGN_KEY, SignatureVerdict::Good,
                  SignatureNote::None},
             Case{MINISIGN_LEGACY_OF_ABC, "abc", MINISIGN_KEY, SignatureVerdict::Good,
                  SignatureNote::None},
             Case{MinisignOf("release 2"), SIGNED_LIST, MINISIGN_KEY, SignatureVerdict::Bad,
                  SignatureNote::CommentDoesNotVerify},
             Case{MinisignOf("release 1"), std::string(SIGNED_LIST) + "\n", MINISIGN_KEY,
                  SignatureVerdict::Bad, SignatureNote::DoesNotVerify},
             Case{MINISIGN_LEGACY_OF_ABC, "abd", MINISIGN_KEY, SignatureVerdict::Bad,
                  SignatureNote::DoesNotVerify},
             Case{MinisignOf("release 1"), SIGNED_LIST, SIGNIFY_KEY, SignatureVerdict::Bad,
                  SignatureNote::OtherKey},
             Case{"-----BEGIN PGP SIGNATURE-----\n", SIGNED_LIST, MINISIGN_KEY,
                  SignatureVerdict::NotChecked, SignatureNote::OpenPgpNotChecked},
             Case{"untrusted comment: x\nnot base64\n", SIGNED_LIST, MINISIGN_KEY,
                  SignatureVerdict::NotChecked, SignatureNote::UnknownForm},
         }) {
        const ListSignature result =
            CheckDetachedSignature(c.signature, c.message, ParseSigningKey(c.key));
        EXPECT_EQ(result.verdict, c.verdict) << c.signature;
        EXPECT_EQ(result.note, c.note) << c.signature;
        if (c.verdict == SignatureVerdict::Good) {
            EXPECT_EQ(result.form, SignatureForm::Minisign);
            EXPECT_EQ(result.keyId, "C8D2E7027564CFA3");
            EXPECT_FALSE(result.trustedComment.empty());
        }
    }
    // The comment is returned without its "trusted comment: " prefix and line end.
    EXPECT_EQ(
        CheckDetachedSignature(MinisignOf("release 1"), SIGNED_LIST, ParseSigningKey(MINISIGN_KEY))
            .trustedComment,
        "release 1");
}

} // namespace
