/*
 * Checks one signature against one key, cryptographically only. SignatureVerifies hashes what the
 * caller's feedSigned supplies, appends the signature's own hashed part and trailer, and hands the
 * digest to DigestVerifies, which picks the routine for the key's kind. The Feed functions put
 * keys, user IDs and text into the form in which they are hashed. SignatureVerifies does not ask
 * IsWeakHash or look at times and flags, so those judgements are left to callers.
 */
#include "checksums/OpenPgpSignatureCheck.h"

#include "engine/digest/Ed25519.h"

#include <algorithm>

namespace {

// An EdDSA half as its 32 bytes: the number's leading zeros were dropped.
bool PutLeftPadded(std::span<const uint8_t> number, std::span<uint8_t> out) {
    if (number.size() > out.size()) {
        return false;
    }
    std::fill(out.begin(), out.end(), 0);
    // Aligned to the end: a 31-byte number fills out[1] to out[31], and out[0] stays zero.
    std::copy(number.begin(), number.end(), out.end() - number.size());
    return true;
}

// The counts of the signature's numbers are tested before they are indexed. The key's numbers are
// not, so the key must already hold those its kind needs.
bool DigestVerifies(const OpenPgpKey& key, const OpenPgpSignature& signature,
                    SignatureHashKind hash, std::span<const uint8_t> digest) {
    const auto& n = signature.numbers;
    switch (key.kind) {
    case OpenPgpKeyKind::Rsa:
        return n.size() == 1 &&
               VerifyRsaPkcs1({key.numbers[0], key.numbers[1]}, hash, digest, n[0]);
    case OpenPgpKeyKind::Dsa:
        return n.size() == 2 &&
               VerifyDsa({key.numbers[0], key.numbers[1], key.numbers[2], key.numbers[3]}, digest,
                         n[0], n[1]);
    case OpenPgpKeyKind::Ecdsa:
        return n.size() == 2 && VerifyEcdsa(key.curve, key.numbers[0], digest, n[0], n[1]);
    case OpenPgpKeyKind::EdDsaLegacy: {
        // The digest is the message that EdDSA signs.
        Ed25519Key publicKey{};
        Ed25519Signature value{};
        // The 64-byte signature is r in the first half and s in the second, each padded on its
        // own.
        if (n.size() != 2 || !PutLeftPadded(key.numbers[0], publicKey) ||
            !PutLeftPadded(n[0], std::span(value).first(32)) ||
            !PutLeftPadded(n[1], std::span(value).subspan(32))) {
            return false;
        }
        return VerifyEd25519(publicKey, value, digest);
    }
    case OpenPgpKeyKind::Other:
        return false;
    }
    return false;
}

} // namespace

std::optional<SignatureHashKind> HashKindOf(uint8_t algorithm) {
    switch (algorithm) {
    case 2:
        return SignatureHashKind::Sha1;
    case 8:
        return SignatureHashKind::Sha256;
    case 9:
        return SignatureHashKind::Sha384;
    case 10:
        return SignatureHashKind::Sha512;
    case 11:
        return SignatureHashKind::Sha224;
    case 12:
        return SignatureHashKind::Sha3_256;
    case 14:
        return SignatureHashKind::Sha3_512;
    default:
        return std::nullopt;
    }
}

// Weak and unsupported are separate answers: 1 and 3 get no kind from HashKindOf while 2 does, yet
// all three are weak.
bool IsWeakHash(uint8_t algorithm) {
    return algorithm >= 1 && algorithm <= 3;
}

void FeedKey(SignatureHasher& hasher, const OpenPgpKey& key) {
    // The length is two octets, high one first: a body of 269 bytes is preceded by 0x99, 1, 13.
    const uint8_t prefix[] = {0x99, static_cast<uint8_t>(key.body.size() >> 8),
                              static_cast<uint8_t>(key.body.size())};
    hasher.Update(prefix);
    hasher.Update(key.body);
}

void FeedUserId(SignatureHasher& hasher, std::string_view userId) {
    const uint32_t length = static_cast<uint32_t>(userId.size());
    // Here the length takes four octets, so a user ID of 5 bytes is preceded by 0xB4, 0, 0, 0, 5.
    const uint8_t prefix[] = {0xB4, static_cast<uint8_t>(length >> 24),
                              static_cast<uint8_t>(length >> 16), static_cast<uint8_t>(length >> 8),
                              static_cast<uint8_t>(length)};
    hasher.Update(prefix);
    hasher.Update({reinterpret_cast<const uint8_t*>(userId.data()), userId.size()});
}

// Turns each bare LF into CR LF and leaves existing CR LF pairs and lone CRs alone: "a\nb\r\nc" is
// hashed as "a\r\nb\r\nc". The text must come in one call, because a pair split between two calls
// would gain a second CR.
void FeedCanonicalText(SignatureHasher& hasher, std::span<const uint8_t> text) {
    static constexpr uint8_t CR_LF[] = {'\r', '\n'};
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
            hasher.Update(text.subspan(start, i - start));
            hasher.Update(CR_LF);
            start = i + 1;
        }
    }
    // Feeds what follows the last replaced LF, which is the whole text when none was replaced.
    hasher.Update(text.subspan(start));
}

bool SignatureVerifies(const OpenPgpSignature& signature, const OpenPgpKey& key,
                       const std::function<void(SignatureHasher&)>& feedSigned) {
    const auto hash = HashKindOf(signature.hashAlgorithm);
    if (!hash || !AlgorithmsAgree(key, signature.publicKeyAlgorithm)) {
        return false;
    }
    SignatureHasher hasher(*hash);
    // The order is fixed: signed data, hashed part, trailer. Any other order gives a different
    // digest.
    feedSigned(hasher);
    const uint32_t length = static_cast<uint32_t>(signature.hashedPart.size());
    // The length counts the hashed part alone, not the signed data or these six octets.
    const uint8_t trailer[] = {4,
                               0xFF,
                               static_cast<uint8_t>(length >> 24),
                               static_cast<uint8_t>(length >> 16),
                               static_cast<uint8_t>(length >> 8),
                               static_cast<uint8_t>(length)};
    hasher.Update(signature.hashedPart);
    hasher.Update(trailer);
    const std::vector<uint8_t> digest = hasher.Finish();
    // A cheap refusal before the public-key work. Matching two octets proves nothing by itself, so
    // DigestVerifies still decides.
    if (digest.size() < 2 || digest[0] != signature.digestStart[0] ||
        digest[1] != signature.digestStart[1]) {
        return false;
    }
    return DigestVerifies(key, signature, *hash, digest);
}

// RSA keys accept two algorithm numbers, the other kinds one each. Kind Other agrees with none, so
// SignatureVerifies refuses such a key before hashing.
bool AlgorithmsAgree(const OpenPgpKey& key, uint8_t signatureAlgorithm) {
    switch (key.kind) {
    case OpenPgpKeyKind::Rsa:
        return signatureAlgorithm == OPENPGP_RSA || signatureAlgorithm == OPENPGP_RSA_SIGN_ONLY;
    case OpenPgpKeyKind::Dsa:
        return signatureAlgorithm == OPENPGP_DSA;
    case OpenPgpKeyKind::Ecdsa:
        return signatureAlgorithm == OPENPGP_ECDSA;
    case OpenPgpKeyKind::EdDsaLegacy:
        return signatureAlgorithm == OPENPGP_EDDSA_LEGACY;
    case OpenPgpKeyKind::Other:
        return false;
    }
    return false;
}

// Looks at the algorithm only; a true result says nothing of the key's flags, expiry or
// revocation.
bool CanSign(const OpenPgpKey& key) {
    return key.kind != OpenPgpKeyKind::Other;
}
