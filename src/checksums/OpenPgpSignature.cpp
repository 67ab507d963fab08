/*
 * Parses the body of a version 4 signature packet into an OpenPgpSignature. ReadOpenPgpSignature
 * cuts the body into its fixed fields, the hashed and unhashed areas and the trailing numbers.
 * ReadSubpackets then splits each area, and TakeSubpacket stores what the area is allowed to say.
 * The hashed area is read first, and that order decides which embedded signature is kept. Nothing
 * is verified here, only parsed.
 */
#include "checksums/OpenPgpSignature.h"

#include "checksums/OpenPgpCursor.h"

#include <algorithm>

namespace {

// Types as they stand once the critical bit is cleared.
enum Subpacket : uint8_t {
    SUB_CREATED = 2,
    SUB_EXPIRES = 3,
    SUB_EXPORTABLE = 4,
    SUB_TRUST = 5,
    SUB_REGEX = 6,
    SUB_REVOCABLE = 7,
    SUB_KEY_EXPIRES = 9,
    SUB_PREFERRED_SYMMETRIC = 11,
    SUB_REVOCATION_KEY = 12,
    SUB_ISSUER = 16,
    SUB_NOTATION = 20,
    SUB_PREFERRED_HASH = 21,
    SUB_PREFERRED_COMPRESSION = 22,
    SUB_KEY_SERVER_PREFERENCES = 23,
    SUB_PREFERRED_KEY_SERVER = 24,
    SUB_PRIMARY_USER_ID = 25,
    SUB_POLICY_URI = 26,
    SUB_KEY_FLAGS = 27,
    SUB_SIGNERS_USER_ID = 28,
    SUB_REVOCATION_REASON = 29,
    SUB_FEATURES = 30,
    SUB_SIGNATURE_TARGET = 31,
    SUB_EMBEDDED_SIGNATURE = 32,
    SUB_ISSUER_FINGERPRINT = 33,
    SUB_PREFERRED_AEAD = 34,
    SUB_INTENDED_RECIPIENT = 35,
    SUB_PREFERRED_AEAD_SUITES = 39,
};

// The subpackets this reader knows, so that a critical one is no surprise;
// a critical notation is never understood here.
bool IsKnown(uint8_t type) {
    switch (type) {
    case SUB_CREATED:
    case SUB_EXPIRES:
    case SUB_EXPORTABLE:
    case SUB_TRUST:
    case SUB_REGEX:
    case SUB_REVOCABLE:
    case SUB_KEY_EXPIRES:
    case SUB_PREFERRED_SYMMETRIC:
    case SUB_REVOCATION_KEY:
    case SUB_ISSUER:
    case SUB_PREFERRED_HASH:
    case SUB_PREFERRED_COMPRESSION:
    case SUB_KEY_SERVER_PREFERENCES:
    case SUB_PREFERRED_KEY_SERVER:
    case SUB_PRIMARY_USER_ID:
    case SUB_POLICY_URI:
    case SUB_KEY_FLAGS:
    case SUB_SIGNERS_USER_ID:
    case SUB_REVOCATION_REASON:
    case SUB_FEATURES:
    case SUB_SIGNATURE_TARGET:
    case SUB_EMBEDDED_SIGNATURE:
    case SUB_ISSUER_FINGERPRINT:
    case SUB_PREFERRED_AEAD:
    case SUB_INTENDED_RECIPIENT:
    case SUB_PREFERRED_AEAD_SUITES:
        return true;
    default:
        return false;
    }
}

// A subpacket's length: one, two or five octets.
std::optional<uint32_t> SubpacketLength(OpenPgpCursor& cursor) {
    // Unlike a packet header, there is no streamed form: first octets 192 to 254 all begin a
    // two-octet length. So 192 then 8 gives 0 + 8 + 192 = 200, and 254 then 255 gives the largest,
    // 16319. An octet of 255 announces a four-octet length.
    const auto first = cursor.GetU8();
    if (!first) {
        return std::nullopt;
    }
    if (*first < 192) {
        return *first;
    }
    if (*first < 255) {
        const auto second = cursor.GetU8();
        if (!second) {
            return std::nullopt;
        }
        return ((*first - 192) << 8) + *second + 192;
    }
    return cursor.GetU32();
}

// A wrong size gives nullopt; the value is neither cut nor padded.
template <size_t N> std::optional<std::array<uint8_t, N>> Exactly(std::span<const uint8_t> data) {
    if (data.size() != N) {
        return std::nullopt;
    }
    std::array<uint8_t, N> value{};
    std::copy(data.begin(), data.end(), value.begin());
    return value;
}

std::optional<uint32_t> U32Of(std::span<const uint8_t> data) {
    OpenPgpCursor cursor(data);
    const auto value = cursor.GetU32();
    // Demands exactly four octets: fewer make GetU32 fail, and more leave the cursor unfinished.
    return cursor.Empty() ? value : std::nullopt;
}

// Takes one subpacket's meaning; false when its body is malformed.
bool TakeSubpacket(uint8_t type, std::span<const uint8_t> data, bool hashed,
                   OpenPgpSignature& signature) {
    // The issuer, its fingerprint and the embedded signature are handled before the test of
    // `hashed`, so they count from either area.
    if (type == SUB_ISSUER) {
        signature.issuerKeyId = Exactly<8>(data);
        return signature.issuerKeyId.has_value();
    }
    if (type == SUB_ISSUER_FINGERPRINT) {
        // A version octet, then a version 4 fingerprint; others are not ours.
        if (data.size() == 21 && data[0] == 4) {
            // 21 octets are the version and 20 of fingerprint, so Exactly always succeeds here.
            // Another version or size leaves the field unset without making the signature
            // malformed; only an empty body does that.
            signature.issuerFingerprint = Exactly<20>(data.subspan(1));
        }
        return !data.empty();
    }
    if (type == SUB_EMBEDDED_SIGNATURE) {
        // The first one that is not empty stays. As the hashed area is read first, one found there
        // wins over one in the unhashed area.
        if (signature.embeddedSignature.empty()) {
            signature.embeddedSignature.assign(data.begin(), data.end());
        }
        return true;
    }
    // The remaining types are ignored in the unhashed area, whatever their bodies hold. A creation
    // time given only there therefore leaves `created` unset, and the signature is refused.
    if (!hashed) {
        return true;
    }
    switch (type) {
    case SUB_CREATED:
        signature.created = U32Of(data);
        return signature.created.has_value();
    case SUB_EXPIRES: {
        const auto value = U32Of(data);
        // The zero stored for a malformed value does not pass as "never expires", because
        // returning false refuses the whole signature.
        signature.expiresAfter = value.value_or(0);
        return value.has_value();
    }
    case SUB_KEY_EXPIRES: {
        const auto value = U32Of(data);
        signature.keyExpiresAfter = value.value_or(0);
        return value.has_value();
    }
    case SUB_KEY_FLAGS:
        // An empty body is stored as flags that allow nothing, which differs from nullopt, where
        // no flags were given. Only the first octet is kept.
        signature.keyFlags = data.empty() ? uint8_t{0} : data[0];
        return true;
    case SUB_REVOCATION_REASON:
        if (data.empty()) {
            return false;
        }
        signature.revocationReason = data[0];
        return true;
    case SUB_PRIMARY_USER_ID:
        // Any nonzero octet counts as true, and an empty body as false, not as malformed.
        signature.primaryUserId = !data.empty() && data[0] != 0;
        return true;
    // Types with no field in OpenPgpSignature are accepted unread; ReadSubpackets has already
    // flagged the critical ones it does not know.
    default:
        return true;
    }
}

bool ReadSubpackets(std::span<const uint8_t> area, bool hashed, OpenPgpSignature& signature) {
    OpenPgpCursor cursor(area);
    while (!cursor.Empty()) {
        const auto length = SubpacketLength(cursor);
        // The length includes the type octet, so zero is malformed. Refusing it also keeps the
        // access to the first octet below within bounds.
        if (!length || *length == 0) {
            return false;
        }
        const auto subpacket = cursor.GetBytes(*length);
        if (!subpacket) {
            return false;
        }
        // The high bit marks a critical subpacket and the rest is the type: 0x94 is a critical 20,
        // a notation.
        const uint8_t type = (*subpacket)[0] & 0x7F;
        const bool critical = ((*subpacket)[0] & 0x80) != 0;
        if (hashed && critical && (!IsKnown(type) || type == SUB_NOTATION)) {
            // Only noted here, and parsing goes on, so that the caller can give this reason
            // instead of MalformedSignature.
            signature.unknownCritical = true;
        }
        if (!TakeSubpacket(type, subpacket->subspan(1), hashed, signature)) {
            return false;
        }
    }
    return true;
}

// Takes one or two numbers up to the end of the body; none, a third or leftover octets are
// malformed. Whether the count suits the algorithm is decided in DigestVerifies.
bool ReadNumbers(OpenPgpCursor& cursor, OpenPgpSignature& signature) {
    while (!cursor.Empty()) {
        const auto number = cursor.GetMpi();
        if (!number || signature.numbers.size() == 2) {
            return false;
        }
        signature.numbers.emplace_back(number->begin(), number->end());
    }
    return !signature.numbers.empty();
}

} // namespace

// Expects a fresh signature, because the numbers are appended and fields without a subpacket keep
// their defaults. On failure it may be left partly filled.
OpenPgpProblem ReadOpenPgpSignature(std::span<const uint8_t> body, OpenPgpSignature& signature) {
    OpenPgpCursor cursor(body);
    const auto version = cursor.GetU8();
    if (!version) {
        return OpenPgpProblem::MalformedSignature;
    }
    // Checked before anything else is read, since the layout below holds for version 4 only.
    if (*version != 4) {
        return OpenPgpProblem::UnsupportedVersion;
    }
    const auto type = cursor.GetU8();
    const auto publicKeyAlgorithm = cursor.GetU8();
    const auto hashAlgorithm = cursor.GetU8();
    const auto hashedLength = cursor.GetU16();
    const auto hashed = hashedLength ? cursor.GetBytes(*hashedLength) : std::nullopt;
    // Must be measured before the unhashed area is read. It covers four single octets, two of
    // length and the hashed area: 12 when that area has 6.
    const size_t hashedPartSize = body.size() - cursor.Left();
    const auto unhashedLength = cursor.GetU16();
    const auto unhashed = unhashedLength ? cursor.GetBytes(*unhashedLength) : std::nullopt;
    const auto digestStart = cursor.GetBytes(2);
    // The reads above are tested together, so no field is stored from a body that ends early.
    if (!type || !publicKeyAlgorithm || !hashAlgorithm || !hashed || !unhashed || !digestStart) {
        return OpenPgpProblem::MalformedSignature;
    }
    signature.type = *type;
    signature.publicKeyAlgorithm = *publicKeyAlgorithm;
    signature.hashAlgorithm = *hashAlgorithm;
    signature.hashedPart.assign(body.begin(), body.begin() + hashedPartSize);
    std::copy(digestStart->begin(), digestStart->end(), signature.digestStart.begin());
    if (!ReadSubpackets(*hashed, true, signature) || !ReadSubpackets(*unhashed, false, signature) ||
        !ReadNumbers(cursor, signature) || !signature.created) {
        return OpenPgpProblem::MalformedSignature;
    }
    return OpenPgpProblem::None;
}
