/*
 * Turns one checked signature into the lines a report shows. ListSignatureLines chooses the
 * sentence by note and verdict, FormName says which signature is meant, and NoteText says why it
 * is bad or was not checked, asking ReasonText when an OpenPGP rule failed. The sentences are
 * looked up by key with GetString and completed by FillIn, so the order of the values passed must
 * agree with each text.
 */
#include "checksums/ListSignatureText.h"

#include "checksums/ListFile.h"
#include "checksums/SignatureSchemes.h"
#include "platform/TextConversion.h"
#include "strings/FillIn.h"
#include "strings/WindowsStrings.h"

using WindowsStrings::GetString;

namespace {

// An embedded signature has no file and gets the scheme's name alone. A detached one adds its
// file's name without the folder, as in "minisign, SHA256SUMS.minisig".
std::u16string FormName(const ListSignature& signature) {
    const std::u16string name(SchemeOf(signature.form).name);
    return signature.file.empty() ? name : name + u", " + FileNameOf(signature.file);
}

// Why an OpenPGP signature is not good, as the rule that failed says.
struct ReasonText {
    OpenPgpProblem reason;
    const char16_t* key;
};
// A problem without a row here is shown as an unknown form, except DoesNotVerify, which ReasonText
// handles itself. A new OpenPgpProblem therefore needs a row to be named properly.
constexpr ReasonText REASON_TEXTS[] = {
    {OpenPgpProblem::NoIssuer, u"MAINDLG_PGP_NO_ISSUER"},
    {OpenPgpProblem::UnsupportedSignatureType, u"MAINDLG_PGP_SIGNATURE_TYPE"},
    {OpenPgpProblem::UnsupportedHash, u"MAINDLG_PGP_HASH"},
    {OpenPgpProblem::WeakHash, u"MAINDLG_PGP_WEAK_HASH"},
    {OpenPgpProblem::WeakKey, u"MAINDLG_PGP_WEAK_KEY"},
    {OpenPgpProblem::AlgorithmMismatch, u"MAINDLG_PGP_ALGORITHM"},
    {OpenPgpProblem::UnknownCriticalSubpacket, u"MAINDLG_PGP_CRITICAL"},
    {OpenPgpProblem::MadeInTheFuture, u"MAINDLG_PGP_FUTURE"},
    {OpenPgpProblem::SignatureExpired, u"MAINDLG_PGP_SIGNATURE_EXPIRED"},
    {OpenPgpProblem::KeyCreatedAfterSignature, u"MAINDLG_PGP_KEY_NEWER"},
    {OpenPgpProblem::KeyRevoked, u"MAINDLG_PGP_KEY_REVOKED"},
    {OpenPgpProblem::SubkeyRevoked, u"MAINDLG_PGP_SUBKEY_REVOKED"},
    {OpenPgpProblem::KeyNotBound, u"MAINDLG_PGP_KEY_NOT_BOUND"},
    {OpenPgpProblem::SubkeyNotBound, u"MAINDLG_PGP_SUBKEY_NOT_BOUND"},
    {OpenPgpProblem::NoBackSignature, u"MAINDLG_PGP_NO_BACK_SIGNATURE"},
    {OpenPgpProblem::NotForSigning, u"MAINDLG_PGP_NOT_FOR_SIGNING"},
    {OpenPgpProblem::KeyExpired, u"MAINDLG_PGP_KEY_EXPIRED"},
    {OpenPgpProblem::SubkeyExpired, u"MAINDLG_PGP_SUBKEY_EXPIRED"},
    {OpenPgpProblem::UnsupportedVersion, u"MAINDLG_PGP_VERSION"},
    {OpenPgpProblem::UnsupportedPublicKeyAlgorithm, u"MAINDLG_PGP_PUBLIC_KEY_ALGORITHM"},
    {OpenPgpProblem::MalformedSignature, u"MAINDLG_PGP_MALFORMED"},
};

// From here on the plain name ReasonText means this function and hides the struct of the same
// name, so the table that uses the struct has to stay above it.
std::u16string ReasonText(const ListSignature& signature) {
    for (const auto& [reason, key] : REASON_TEXTS) {
        if (reason == signature.reason) {
            return GetString(key);
        }
    }
    return signature.reason == OpenPgpProblem::DoesNotVerify
               ? GetString(u"MAINDLG_SIGNATURE_DOES_NOT_VERIFY")
               : GetString(u"MAINDLG_SIGNATURE_UNKNOWN_FORM");
}

// Gives the reason that fills the second place of the "bad" and "not checked" sentences. None and
// NoneFound have no reason to tell and yield an empty string.
std::u16string NoteText(const ListSignature& signature) {
    switch (signature.note) {
    case SignatureNote::NoKeyGiven:
        // The key ID is named when the signature carried one. Signify and minisign signatures that
        // could be parsed have it even when no keys were given.
        return signature.keyId.empty() ? GetString(u"MAINDLG_SIGNATURE_NO_KEY")
                                       : FillIn(GetString(u"MAINDLG_SIGNATURE_NO_KEY_ID"),
                                                {Utf8ToUtf16(signature.keyId)});
    case SignatureNote::KeyNotGiven:
        return FillIn(GetString(u"MAINDLG_SIGNATURE_KEY_NOT_GIVEN"),
                      {Utf8ToUtf16(signature.keyId)});
    case SignatureNote::OpenPgpReason:
        return ReasonText(signature);
    case SignatureNote::UnknownForm:
        return GetString(u"MAINDLG_SIGNATURE_UNKNOWN_FORM");
    case SignatureNote::OtherKey:
        // This is the ID written in the signature, so it names the key that is wanted, not the one
        // the user gave.
        return FillIn(GetString(u"MAINDLG_SIGNATURE_OTHER_KEY"), {Utf8ToUtf16(signature.keyId)});
    case SignatureNote::DoesNotVerify:
        return GetString(u"MAINDLG_SIGNATURE_DOES_NOT_VERIFY");
    case SignatureNote::CommentDoesNotVerify:
        return GetString(u"MAINDLG_SIGNATURE_COMMENT_CHANGED");
    case SignatureNote::None:
    case SignatureNote::NoneFound:
        break;
    }
    return {};
}

// What the user compares with the publisher's page: the day, the key's
// fingerprint and its user ID, and the subkey's fingerprint when one signed.
std::vector<std::u16string> GoodOpenPgpLines(const ListSignature& signature) {
    // A missing user ID selects a sentence of its own instead of leaving a gap in the other one.
    // Both take the form, the day and the key ID in that order, and the user ID comes last.
    std::vector<std::u16string> lines{
        signature.userId.empty()
            ? FillIn(
                  GetString(u"MAINDLG_SIGNATURE_GOOD_OPENPGP_NO_USER_ID"),
                  {FormName(signature), Utf8ToUtf16(signature.made), Utf8ToUtf16(signature.keyId)})
            : FillIn(GetString(u"MAINDLG_SIGNATURE_GOOD_OPENPGP"),
                     {FormName(signature), Utf8ToUtf16(signature.made),
                      Utf8ToUtf16(signature.keyId), Utf8ToUtf16(signature.userId)})};
    if (!signature.subkey.empty()) {
        lines.push_back(
            FillIn(GetString(u"MAINDLG_SIGNATURE_SUBKEY"), {Utf8ToUtf16(signature.subkey)}));
    }
    return lines;
}

} // namespace

std::vector<std::u16string> ListSignatureLines(const ListSignature& signature) {
    // Tested before the verdict because there is no signature here whose form or file could be
    // named. A default verdict of NotChecked would otherwise lead to a "not checked" line with an
    // empty reason.
    if (signature.note == SignatureNote::NoneFound) {
        return {GetString(u"MAINDLG_SIGNATURE_NONE_FOUND")};
    }
    switch (signature.verdict) {
    case SignatureVerdict::Good: {
        if (signature.form == SignatureForm::OpenPgp) {
            return GoodOpenPgpLines(signature);
        }
        std::vector<std::u16string> lines{
            FillIn(GetString(u"MAINDLG_SIGNATURE_GOOD"),
                   {FormName(signature), Utf8ToUtf16(signature.keyId)})};
        // The trusted comment appears only under a good verdict, since it is stored only after its
        // own signature has verified. When that check fails, the reader gets the "bad" line
        // without the comment's text.
        if (signature.form == SignatureForm::Minisign) {
            lines.push_back(FillIn(GetString(u"MAINDLG_SIGNATURE_TRUSTED_COMMENT"),
                                   {Utf8ToUtf16(signature.trustedComment)}));
        }
        return lines;
    }
    case SignatureVerdict::Bad:
        return {FillIn(GetString(u"MAINDLG_SIGNATURE_BAD"),
                       {FormName(signature), NoteText(signature)})};
    case SignatureVerdict::NotChecked:
        break;
    }
    // NotChecked leaves the switch and ends here, for example when no key was given.
    return {FillIn(GetString(u"MAINDLG_SIGNATURE_NOT_CHECKED"),
                   {FormName(signature), NoteText(signature)})};
}
