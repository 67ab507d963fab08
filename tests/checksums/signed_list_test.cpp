// Lists with signatures: the signed text told from its wrapping, and the
// signatures of signify and minisign checked with a key.
#include "checksums/Base64.h"
#include "checksums/ChecksumList.h"
#include "checksums/ListSignature.h"
#include "checksums/PublicKeys.h"
#include "platform/TextConversion.h"
#include "support/OpenPgpFixtures.h"
#include "support/SignedListFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr char SHA256_X[] = "2d711642b726b04401627ca9fbac32f5c8530fb1903cc4db02258717921a4881";
// Only a name for the parser: the tests that use it hand the list's text over separately as a
// string.
constexpr char16_t LIST[] = u"/nowhere/tallo-test/SHA256";
// The `.minisig` ending matters: with it a signature is reported as minisign's whatever its text
// holds, as the detached cases below expect even of junk.
constexpr char16_t MINISIG[] = u"/nowhere/tallo-test/SHA256SUMS.minisig";
// The key line of MINISIGN_KEY: base64 with a "/", so also a relative path.
constexpr char MINISIGN_KEY_LINE[] = "RWSjz2R1AufSyCTYBaiRjk9fbYtu6hRKmQl/nwmzd2RQp2MWcKnqJWYi";

// Shortens the calls that pass a fixture literal; texts that may be no key at all go to ReadKeys
// directly.
KeySet Keys(const char* text) {
    return ReadKeys(text);
}

// The text with the first `from` in it made `to` (by appends: g++ 12 warns
// wrongly of an overlap in an insert of a literal).
std::string Replaced(const std::string& text, const std::string& from, const std::string& to) {
    // `from` must occur in the text. On a miss `find` gives npos, the first substr copies the
    // whole text, and `npos + from.size()` wraps round to a small offset, so a garbled text comes
    // back with no error.
    const size_t at = text.find(from);
    std::string replaced = text.substr(0, at);
    replaced += to;
    replaced += text.substr(at + from.size());
    return replaced;
}

// Binary mode keeps "\n" as one byte on every platform, as a signature covers exact bytes. The
// stream is a temporary, closed at the end of its statement, so the file is complete when the
// function returns. The folder must exist already, since an ofstream creates none.
std::string Bytes(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
    return text;
}

// Builds a four-line .minisig in which only the trusted comment varies. Both signature lines are
// fixed and the second one covers the comment, so "release 1" verifies and any other text, such as
// "release 2", gives CommentDoesNotVerify.
std::string MinisignOf(const std::string& comment) {
    return std::string("untrusted comment: signature from minisign secret key\n") + MINISIGN_LINE +
           "\ntrusted comment: " + comment + "\n" + MINISIGN_GLOBAL + "\n";
}

TEST(Base64, DecodesOnlyWellFormedText) {
    // Empty text is well formed and decodes to no bytes; nullopt is kept for malformed text.
    EXPECT_EQ(DecodeBase64(""), std::vector<uint8_t>{});
    EXPECT_EQ(DecodeBase64("YWJj"), (std::vector<uint8_t>{'a', 'b', 'c'}));
    EXPECT_EQ(DecodeBase64("YQ=="), (std::vector<uint8_t>{'a'}));
    EXPECT_EQ(DecodeBase64("YWI="), (std::vector<uint8_t>{'a', 'b'}));
    // Each text breaks one rule. In "YR==" the R is 010001, so four leftover bits hold 0001 where
    // "YQ==" has zeros. "YWJ" lacks its padding, "YW J" has a blank and "YW*j" a character outside
    // the alphabet. "Y===" carries six bits, too few for a byte, and "=YWJ" has its padding first.
    for (const char* bad : {"YR==", "YWJ", "YW J", "YW*j", "Y===", "=YWJ"}) {
        EXPECT_EQ(DecodeBase64(bad), std::nullopt) << bad;
    }
}

TEST(PublicKeys, FromAPubFileOrItsKeyLine) {
    const KeySet keys = Keys(MINISIGN_KEY);
    ASSERT_EQ(keys.ed25519.size(), 1u);
    // The number is stored lowest byte first and shown highest first, without leading zeros. So
    // the bytes A1 71 BA 64 61 B0 BA 0E further down read 0E BA B0 61 64 BA 71 A1 and print as the
    // 15 digits EBAB06164BA71A1.
    EXPECT_EQ(KeyIdText(keys.ed25519[0].number), "C8D2E7027564CFA3");
    const KeySet line = Keys(MINISIGN_KEY_LINE);
    ASSERT_EQ(line.ed25519.size(), 1u);
    EXPECT_EQ(line.ed25519[0].key, keys.ed25519[0].key);
    EXPECT_EQ(KeyIdText(Keys(SIGNIFY_KEY).ed25519.at(0).number), "8FBD353CE3FAC3E0");
    // As minisign's own .pub comment shows a number with a leading zero.
    EXPECT_EQ(KeyIdText({0xA1, 0x71, 0xBA, 0x64, 0x61, 0xB0, 0xBA, 0x0E}), "EBAB06164BA71A1");
    // None of these may yield a key. A signature line is base64 too but no key, and a whole .pub
    // text followed by its key line again gives an empty set, not the first key.
    for (const std::string& bad :
         {std::string(""), std::string("not a key"), std::string(MINISIGN_LINE),
          std::string(MINISIGN_KEY) + MINISIGN_KEY_LINE + "\n"}) {
        EXPECT_TRUE(ReadKeys(bad).Empty()) << bad;
    }
}

// A key's text is a key, even where a file of that name exists: a file
// planted under the key's text, holding another key, is never read instead.
TEST(PublicKeys, AKeysTextIsNeverTakenForAPath) {
    const TempDir dir;
    // The working directory belongs to the whole process, so it is saved here and put back before
    // the first ASSERT.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    const std::string text = MINISIGN_KEY_LINE;
    // The text before the "/" becomes a folder, so that the key's text, used as a relative path,
    // really leads to the file planted next.
    std::filesystem::create_directories(text.substr(0, text.find('/')));
    Bytes(text, SIGNIFY_KEY);
    const auto fromText = KeysFrom(Utf8ToUtf16(text));
    // This shares the key's opening characters but is no key, so it is taken as a path. The file
    // does not exist yet, which is why the call must come before the write on the next line; the
    // same path then succeeds.
    const auto fromFile = KeysFrom(Utf8ToUtf16(text.substr(0, text.find('/') + 1) + "x.pub"));
    Bytes(text.substr(0, text.find('/') + 1) + "x.pub", MINISIGN_KEY);
    const auto fromPub = KeysFrom(Utf8ToUtf16(text.substr(0, text.find('/') + 1) + "x.pub"));
    // A failed ASSERT returns from the test at once, so restoring any later could leave the tests
    // that follow running in the temporary folder.
    std::filesystem::current_path(previous);
    ASSERT_TRUE(fromText);
    // This is the number of the key in the text. Had the planted file been read, it would be
    // SIGNIFY_KEY's 8FBD353CE3FAC3E0.
    EXPECT_EQ(KeyIdText(fromText->ed25519.at(0).number), "C8D2E7027564CFA3");
    EXPECT_FALSE(fromFile);
    ASSERT_TRUE(fromPub);
    EXPECT_EQ(KeyIdText(fromPub->ed25519.at(0).number), "C8D2E7027564CFA3");
}

// Only the signed text is checked: armour headers skipped, dash escapes
// undone, and a line outside the message never taken as signed, wherever the
// message starts and with the trailing blanks armour lines may carry.
TEST(SignedList, AClearsignedListChecksOnlyItsSignedText) {
    const std::string signature = "-----BEGIN PGP SIGNATURE-----\n"
                                  "\n"
                                  "iQEzBAEBCAAdFiEE\n"
                                  "-----END PGP SIGNATURE-----\n";
    // The second signed line is dash-escaped: with "- " removed it is `-x.txt 8CDC1683`, a name
    // followed by its CRC-32. The evil.txt line after the signature has the shape of a valid
    // entry, so only its place can keep it out.
    const std::string text = std::string("-----BEGIN PGP SIGNED MESSAGE-----\n"
                                         "Hash: SHA256\n"
                                         "\n") +
                             SHA256_X + "  a\n" + "- -x.txt 8CDC1683\n" + signature + SHA256_X +
                             "  evil.txt\n";
    struct Case {
        const char* what;
        std::string list;
        // Lines expected in notUnderstoodCount because they lie outside the signed text.
        size_t outside;
    };
    // Replaced changes the first match only, so the blanks go on the BEGIN line and the END line
    // stays as it was.
    const std::string blankAfterBegin = Replaced(text, "SIGNATURE-----\n", "SIGNATURE----- \t\n");
    const std::string blankAfterMessage = Replaced(text, "MESSAGE-----\n", "MESSAGE----- \n");
    const std::string blankHeaderEnd = Replaced(text, "SHA256\n\n", "SHA256\n  \n");
    // The evil.txt line alone gives 1. The last case puts a junk line and a well-formed digest
    // line in front, so 1 + 2 = 3, while the entries stay the same two.
    for (const Case& c : {
             Case{"as gpg writes it", text, 1},
             Case{"blanks after the signature's armour line", blankAfterBegin, 1},
             Case{"a blank after the message's armour line", blankAfterMessage, 1},
             Case{"blanks on the line that ends the headers", blankHeaderEnd, 1},
             Case{"text before the message", std::string("junk\n") + SHA256_X + "  b\n" + text, 3},
         }) {
        const ChecksumList list = ParseChecksumList(LIST, c.list);
        ASSERT_TRUE(list.embedded) << c.what;
        EXPECT_EQ(list.embedded->form, SignatureForm::OpenPgp) << c.what;
        // The embedded signature runs from its own BEGIN line through its END line, without the
        // signed text before it or the line after it.
        EXPECT_TRUE(list.embedded->text.starts_with("-----BEGIN PGP SIGNATURE-----")) << c.what;
        EXPECT_TRUE(
            list.embedded->text.ends_with("iQEzBAEBCAAdFiEE\n-----END PGP SIGNATURE-----\n"))
            << c.what;
        ASSERT_EQ(list.entries.size(), 2u) << c.what;
        EXPECT_EQ(list.entries[0].entry.name, "a") << c.what;
        EXPECT_EQ(list.entries[1].entry.name, "-x.txt") << c.what;
        EXPECT_EQ(list.notUnderstoodCount, c.outside) << c.what;
        const std::vector<ListSignature> signatures = CheckListSignatures(list, c.list, {});
        ASSERT_EQ(signatures.size(), 1u);
        EXPECT_EQ(signatures[0].verdict, SignatureVerdict::NotChecked);
        EXPECT_EQ(signatures[0].form, SignatureForm::OpenPgp);
        // No key is given either, yet the note is UnknownForm and not NoKeyGiven: a packet that
        // cannot be read is reported first.
        EXPECT_EQ(signatures[0].note, SignatureNote::UnknownForm) << "its packet is cut short";
    }
}

// A bare digest after a clearsigned message whose text holds only a comment
// is outside the signed text: no entry.
TEST(SignedList, ABareDigestOutsideTheSignedTextIsNoEntry) {
    const std::string text = std::string("-----BEGIN PGP SIGNED MESSAGE-----\n"
                                         "Hash: SHA256\n"
                                         "\n"
                                         "# tool.zip\n"
                                         "-----BEGIN PGP SIGNATURE-----\n"
                                         "iQEzBAEBCAAdFiEE\n"
                                         "-----END PGP SIGNATURE-----\n") +
                             SHA256_X + "\n";
    // The path counts here: a digest without a name takes the list's own name less `.sha256`, so
    // this one would become an entry for tool.zip if it were read as signed.
    const ChecksumList outside = ParseChecksumList(u"/dl/tool.zip.sha256", text);
    EXPECT_TRUE(outside.entries.empty());
    EXPECT_EQ(outside.notUnderstoodCount, 1u);
    // The counterpart: the same bare digest inside the signed text does become an entry, which
    // shows that its place alone decides.
    const std::string inside = std::string("-----BEGIN PGP SIGNED MESSAGE-----\n"
                                           "Hash: SHA256\n"
                                           "\n") +
                               SHA256_X +
                               "\n-----BEGIN PGP SIGNATURE-----\n"
                               "iQEzBAEBCAAdFiEE\n"
                               "-----END PGP SIGNATURE-----\n";
    const ChecksumList signedDigest = ParseChecksumList(u"/dl/tool.zip.sha256", inside);
    ASSERT_EQ(signedDigest.entries.size(), 1u);
    EXPECT_EQ(signedDigest.entries[0].entry.name, "tool.zip");
}

TEST(SignedList, SignifysEmbeddedFormIsCheckedWithItsKey) {
    const std::string text = std::string(SIGNIFY_HEADER) + SIGNED_LIST;
    const ChecksumList list = ParseChecksumList(LIST, text);
    ASSERT_TRUE(list.embedded);
    EXPECT_EQ(list.embedded->form, SignatureForm::Signify);
    ASSERT_EQ(list.entries.size(), 1u);
    // The two header lines belong to the signature and are not counted as lines of the list that
    // were not understood.
    EXPECT_EQ(list.notUnderstoodCount, 0u);

    const auto good = CheckListSignatures(list, text, Keys(SIGNIFY_KEY));
    ASSERT_EQ(good.size(), 1u);
    EXPECT_EQ(good[0].form, SignatureForm::Signify);
    EXPECT_EQ(good[0].verdict, SignatureVerdict::Good);
    EXPECT_EQ(good[0].keyId, "8FBD353CE3FAC3E0");

    std::string tampered = text;
    // Changes one byte near the end of the list and leaves the header alone, so the signature
    // still reads well and fails only on verifying.
    tampered[tampered.size() - 2] = 'e';
    // The list is parsed again from the changed text, so that the parsed list and the text passed
    // beside it agree.
    const auto bad =
        CheckListSignatures(ParseChecksumList(LIST, tampered), tampered, Keys(SIGNIFY_KEY));
    ASSERT_EQ(bad.size(), 1u);
    EXPECT_EQ(bad[0].verdict, SignatureVerdict::Bad);
    EXPECT_EQ(bad[0].note, SignatureNote::DoesNotVerify);

    // Without a key the verdict is NotChecked, not Bad: nothing was found wrong, there was only
    // nothing to check with.
    const auto unchecked = CheckListSignatures(list, text, {});
    ASSERT_EQ(unchecked.size(), 1u);
    EXPECT_EQ(unchecked[0].verdict, SignatureVerdict::NotChecked);
    EXPECT_EQ(unchecked[0].note, SignatureNote::NoKeyGiven);
}

// minisign's prehashed line in signify's two-line form has lost its trusted
// comment: never good, though its signature of the list verifies.
TEST(SignedList, APrehashedLineInSignifysFormIsBad) {
    const std::string text =
        std::string("untrusted comment: signature from minisign secret key\n") + MINISIGN_LINE +
        "\n" + SIGNED_LIST;
    const ChecksumList list = ParseChecksumList(LIST, text);
    // The form is still recognised as an embedded signature, so the refusal comes from the check
    // and not from the parser.
    ASSERT_TRUE(list.embedded);
    const auto signatures = CheckListSignatures(list, text, Keys(MINISIGN_KEY));
    ASSERT_EQ(signatures.size(), 1u);
    EXPECT_EQ(signatures[0].verdict, SignatureVerdict::Bad);
    // UnknownForm, not DoesNotVerify or OtherKey: the key is the right one, and it is the
    // combination of line and form that is refused.
    EXPECT_EQ(signatures[0].note, SignatureNote::UnknownForm);
}

TEST(SignedList, MinisignsDetachedSignaturesInBothForms) {
    struct Case {
        std::string signature;
        std::string message;
        const char* key;
        SignatureVerdict verdict;
        SignatureNote note;
    };
    const std::string good = MinisignOf("release 1");
    const std::string line = MINISIGN_LINE;
    // Leaves out the character at index 20, so the base64 is no longer made of whole groups of
    // four.
    const std::string lostCharacter = Replaced(good, line, line.substr(0, 20) + line.substr(21));
    const std::string blank = Replaced(good, line, line + " ");
    const std::string byteOrderMark = Replaced(good, "untrusted", "\xEF\xBB\xBFuntrusted");
    // Stays well-formed base64 of the same length, but the algorithm's two letters at its start
    // change: R and X are 010001 and 010111, which give the byte 'E' and then one starting with
    // 0111.
    const std::string algorithm = Replaced(good, line, "RX" + line.substr(2));
    // The same unreadable text appears with and without a key: it is Bad with one and NotChecked
    // without, and the note is UnknownForm both times.
    for (const Case& c : {
             Case{good, SIGNED_LIST, MINISIGN_KEY, SignatureVerdict::Good, SignatureNote::None},
             Case{MINISIGN_LEGACY_OF_ABC, "abc", MINISIGN_KEY, SignatureVerdict::Good,
                  SignatureNote::None},
             Case{MinisignOf("release 2"), SIGNED_LIST, MINISIGN_KEY, SignatureVerdict::Bad,
                  SignatureNote::CommentDoesNotVerify},
             Case{good, std::string(SIGNED_LIST) + "\n", MINISIGN_KEY, SignatureVerdict::Bad,
                  SignatureNote::DoesNotVerify},
             Case{MINISIGN_LEGACY_OF_ABC, "abd", MINISIGN_KEY, SignatureVerdict::Bad,
                  SignatureNote::DoesNotVerify},
             Case{good, SIGNED_LIST, SIGNIFY_KEY, SignatureVerdict::Bad, SignatureNote::OtherKey},
             Case{good, SIGNED_LIST, "", SignatureVerdict::NotChecked, SignatureNote::NoKeyGiven},
             // With a key, a signature that cannot be read fails: it is no note beside a pass.
             Case{lostCharacter, SIGNED_LIST, MINISIGN_KEY, SignatureVerdict::Bad,
                  SignatureNote::UnknownForm},
             Case{blank, SIGNED_LIST, MINISIGN_KEY, SignatureVerdict::Bad,
                  SignatureNote::UnknownForm},
             Case{byteOrderMark, SIGNED_LIST, MINISIGN_KEY, SignatureVerdict::Bad,
                  SignatureNote::UnknownForm},
             Case{algorithm, SIGNED_LIST, MINISIGN_KEY, SignatureVerdict::Bad,
                  SignatureNote::UnknownForm},
             Case{"junk\n", SIGNED_LIST, MINISIGN_KEY, SignatureVerdict::Bad,
                  SignatureNote::UnknownForm},
             Case{"-----BEGIN PGP SIGNATURE-----\n", SIGNED_LIST, MINISIGN_KEY,
                  SignatureVerdict::Bad, SignatureNote::UnknownForm},
             Case{"untrusted comment: x\nnot base64\n", SIGNED_LIST, MINISIGN_KEY,
                  SignatureVerdict::Bad, SignatureNote::UnknownForm},
             Case{"untrusted comment: x\nnot base64\n", SIGNED_LIST, "",
                  SignatureVerdict::NotChecked, SignatureNote::UnknownForm},
         }) {
        const ListSignature result =
            CheckDetachedSignature(MINISIG, c.signature, c.message, ReadKeys(c.key)).at(0);
        EXPECT_EQ(result.verdict, c.verdict) << c.signature;
        EXPECT_EQ(result.note, c.note) << c.signature;
        // The form follows the file's ending, so even the text with a PGP armour line is reported
        // as minisign's.
        EXPECT_EQ(result.form, SignatureForm::Minisign) << c.signature;
        if (c.verdict == SignatureVerdict::Good) {
            EXPECT_EQ(result.keyId, "C8D2E7027564CFA3");
            EXPECT_FALSE(result.trustedComment.empty());
        }
    }
    // The loop only asks that a good signature's comment is not empty, as the two good cases carry
    // different ones; here the exact text is compared, without its "trusted comment: " prefix.
    EXPECT_EQ(
        CheckDetachedSignature(MINISIG, good, SIGNED_LIST, Keys(MINISIGN_KEY)).at(0).trustedComment,
        "release 1");
}

// A ".sig" beside a list is signify's, minisign's or OpenPGP's by its text.
TEST(SignedList, ASigFileIsTheSchemeItsTextSays) {
    const std::u16string sig = u"/nowhere/SHA256.sig";
    // No message and no keys are needed, because the form is told from the signature's text alone.
    const auto first = [&](const std::string& text) {
        return CheckDetachedSignature(sig, text, "", {}).at(0);
    };
    EXPECT_EQ(first(SIGNIFY_HEADER).form, SignatureForm::Signify);
    EXPECT_EQ(first(MinisignOf("r")).form, SignatureForm::Minisign);
    // OpenPGP comes armoured or binary. The byte 0x89 opens a signature packet with a two-byte
    // length, here 0x0133 = 307 bytes, none of which follow.
    for (const std::string& openPgp :
         {std::string("-----BEGIN PGP SIGNATURE-----\n"), std::string("\x89\x01\x33")}) {
        EXPECT_EQ(first(openPgp).form, SignatureForm::OpenPgp);
        EXPECT_EQ(first(openPgp).note, SignatureNote::UnknownForm) << "cut short";
    }
    EXPECT_EQ(first("junk").note, SignatureNote::UnknownForm);
}

// OpenPGP is a row like the others: a good signature names the day, the
// certificate's fingerprint and user ID; without its key, the key it names.
TEST(SignedList, AnOpenPgpSignatureNamesItsKey) {
    const std::u16string asc = u"/nowhere/SHA256SUMS.asc";
    const auto good =
        CheckDetachedSignature(asc, ED25519_SIGNATURE, SIGNED_LIST, Keys(ED25519_KEY));
    ASSERT_EQ(good.size(), 1u);
    EXPECT_EQ(good[0].verdict, SignatureVerdict::Good);
    EXPECT_EQ(good[0].keyId, ED25519_FINGERPRINT);
    EXPECT_EQ(good[0].userId, "Release Key <release@example.org>");
    EXPECT_EQ(good[0].made, "2027-01-02");
    const auto changed = CheckDetachedSignature(asc, ED25519_SIGNATURE,
                                                std::string(SIGNED_LIST) + "x", Keys(ED25519_KEY));
    EXPECT_EQ(changed.at(0).verdict, SignatureVerdict::Bad);
    EXPECT_EQ(changed.at(0).reason, OpenPgpProblem::DoesNotVerify);
    // The fingerprint is read from the signature itself, so it can be named with no key and with
    // an empty message.
    const auto unchecked = CheckDetachedSignature(asc, ED25519_SIGNATURE, "", {});
    EXPECT_EQ(unchecked.at(0).note, SignatureNote::NoKeyGiven);
    EXPECT_EQ(unchecked.at(0).keyId, ED25519_FINGERPRINT);
    // Another OpenPGP certificate leaves the signature NotChecked, whereas a minisign signature
    // checked with another key is Bad with OtherKey.
    const auto other = CheckDetachedSignature(asc, ED25519_SIGNATURE, SIGNED_LIST, Keys(RSA_KEY));
    EXPECT_EQ(other.at(0).verdict, SignatureVerdict::NotChecked);
    EXPECT_EQ(other.at(0).note, SignatureNote::KeyNotGiven);
}

// With keys, a list is signed only when a signature verified with them and
// none is bad; without keys, signatures never decide.
TEST(SignedList, WithAKeyOnlyAGoodSignatureSignsTheList) {
    const TempDir dir;
    // `sizeof - 1` drops the literal's closing zero, so the file holds just the list's text; this
    // needs SIGNED_LIST to be an array, not a pointer.
    const std::u16string list = dir.Write(
        "SHA256SUMS", std::vector<uint8_t>(SIGNED_LIST, SIGNED_LIST + sizeof SIGNED_LIST - 1));
    // Writing the same ending again replaces the file's content, which the last step relies on.
    const auto beside = [&](const char* ending, const std::string& text) {
        Bytes(dir.Path() / (std::string("SHA256SUMS") + ending), text);
    };
    // Parses afresh at each call, so the result reflects the signature files that lie beside the
    // list at that moment. The steps below build on each other and their order matters.
    const auto signing = [&](const char* key) {
        return SigningOf(ParseSignedChecksumList(list, SIGNED_LIST, ReadKeys(key)));
    };
    EXPECT_EQ(signing(""), ListSigning::NoKeyGiven);
    EXPECT_EQ(signing(MINISIGN_KEY), ListSigning::Unsigned) << "none found";
    beside(".asc", ED25519_SIGNATURE);
    EXPECT_EQ(signing(MINISIGN_KEY), ListSigning::Unsigned) << "none the key can check";
    EXPECT_EQ(signing(ED25519_KEY), ListSigning::Signed);
    EXPECT_EQ(signing(RSA_KEY), ListSigning::Unsigned) << "another certificate's";
    // The .asc file stays in place. It remains unchecked with a minisign key and does not stop the
    // good .minisig from signing the list.
    beside(".minisig", MinisignOf("release 1"));
    EXPECT_EQ(signing(MINISIGN_KEY), ListSigning::Signed);
    // The .minisig is another key's and so Bad, and one bad signature is enough to decide.
    EXPECT_EQ(signing(SIGNIFY_KEY), ListSigning::Bad);
    EXPECT_EQ(signing(""), ListSigning::NoKeyGiven);
    beside(".minisig", "junk");
    EXPECT_EQ(signing(MINISIGN_KEY), ListSigning::Bad);
}

} // namespace
