/*
 * Connects the OpenPGP reader and verifier to the checksum list's signature rows. ReadOpenPgpKeys
 * adds certificates to the shared KeySet, and VerifyOpenPgp later judges a found signature against
 * them at the current time. SignatureOf turns each judgement into a row, while a failure of the
 * whole input becomes a single row from Unreadable.
 */
#include "checksums/OpenPgpScheme.h"

#include "checksums/OpenPgpClearsigned.h"
#include "checksums/OpenPgpFingerprintText.h"
#include "checksums/OpenPgpVerify.h"
#include "checksums/TextBytes.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

constexpr std::string_view ARMOUR_BEGIN = "-----BEGIN PGP ";

// "2026-12-01", in UTC, as a publisher's page gives a release's date.
std::string DateOf(uint32_t seconds) {
    using namespace std::chrono;
    // Rounds down to the whole day: 86399 is still 1970-01-01, and 86400 is 1970-01-02. A 32-bit
    // time ends in 2106, so the year keeps four digits and the text fits the buffer.
    const year_month_day day{floor<days>(sys_seconds(std::chrono::seconds(seconds)))};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    return text;
}

// The verdict keeps its default, since nothing was judged; the reason carries the detail.
ListSignature Unreadable(const FoundSignature& found, OpenPgpProblem problem) {
    ListSignature result;
    result.form = SignatureForm::OpenPgp;
    result.note = SignatureNote::UnknownForm;
    result.reason = problem;
    result.file = found.file;
    return result;
}

ListSignature SignatureOf(const OpenPgpSignatureResult& judged, const FoundSignature& found,
                          const KeySet& keys) {
    ListSignature result;
    result.form = SignatureForm::OpenPgp;
    result.file = found.file;
    result.keyId = OpenPgpFingerprintText(judged.issuer);
    result.reason = judged.reason;
    // KeyNotGiven and NotSupported set only a note and leave the verdict at its default.
    switch (judged.verdict) {
    case OpenPgpVerdict::Good:
        result.verdict = SignatureVerdict::Good;
        // A good signature is shown under its primary key, replacing the issuer set above, even
        // when a subkey signed. The fingerprint must be present for this verdict, and the signing
        // key's too when bySubkey is set.
        result.keyId = OpenPgpFingerprintText(*judged.primaryFingerprint);
        result.made = judged.created ? DateOf(*judged.created) : std::string();
        result.userId = judged.primaryUserId;
        if (judged.bySubkey) {
            result.subkey = OpenPgpFingerprintText(*judged.signingKeyFingerprint);
        }
        break;
    case OpenPgpVerdict::Bad:
        result.verdict = SignatureVerdict::Bad;
        result.note = SignatureNote::OpenPgpReason;
        break;
    case OpenPgpVerdict::KeyNotGiven:
        // Separates having no OpenPGP or other key at all from having keys that do not include the
        // signer's.
        result.note = keys.Empty() ? SignatureNote::NoKeyGiven : SignatureNote::KeyNotGiven;
        break;
    case OpenPgpVerdict::NotSupported:
        result.note = SignatureNote::OpenPgpReason;
        break;
    }
    return result;
}

} // namespace

// Armour, or a binary packet: its first byte has the high bit set.
bool IsOpenPgpSignature(std::string_view text) {
    // The prefix stops before the block's type, so any armoured PGP block matches.
    return text.starts_with(ARMOUR_BEGIN) ||
           (!text.empty() && (static_cast<unsigned char>(text[0]) & 0x80) != 0);
}

// The clearsigned text is rebuilt from the list's bytes when it is verified.
std::string_view ClearsignedCovered(std::string_view listBytes) {
    return listBytes;
}

void ReadOpenPgpKeys(std::string_view text, KeySet& keys) {
    if (!LooksLikeOpenPgpKey(text)) {
        return;
    }
    // The loop keeps the temporary result alive, so its certificates can be moved out. They are
    // appended, and keys read earlier stay.
    for (OpenPgpCertificate& certificate : ReadOpenPgpCertificates(text).certificates) {
        keys.openPgp.push_back(std::move(certificate));
    }
}

// Without certificates only the signature is read, for the key it names.
// A clearsigned list's text, as signed, is made from the list's bytes.
std::vector<ListSignature> VerifyOpenPgp(const FoundSignature& found, const KeySet& keys) {
    std::string_view signature = found.text;
    std::string_view data = found.covered;
    // Declared outside the branch because signature and data may point into it until verification
    // is done.
    std::optional<ClearsignedParts> clearsigned;
    // An empty file name means the signature sits inside the list itself. With no certificates
    // there is nothing to verify against, so the split is skipped and found.text is read as it
    // stands.
    if (found.file.empty() && !keys.openPgp.empty()) {
        clearsigned = SplitOpenPgpClearsigned(found.covered);
        if (!clearsigned) {
            return {Unreadable(found, OpenPgpProblem::NoSignature)};
        }
        signature = clearsigned->signatureBlock;
        data = clearsigned->signedText;
    }
    const OpenPgpSignatureResults judged = VerifyOpenPgpSignatures(
        signature, BytesOf(data), keys.openPgp, static_cast<int64_t>(std::time(nullptr)));
    // An empty result also becomes a row, so the caller gets at least one on every path.
    if (judged.problem != OpenPgpProblem::None || judged.signatures.empty()) {
        return {Unreadable(found, judged.problem)};
    }
    std::vector<ListSignature> results;
    for (const OpenPgpSignatureResult& each : judged.signatures) {
        results.push_back(SignatureOf(each, found, keys));
    }
    return results;
}
