/*
 * Parses the body of a version 4 key packet into an OpenPgpKey. ReadOpenPgpKey reads the fixed
 * fields, ReadMaterial the numbers that the algorithm calls for, and then the size limits, the
 * body copy and the fingerprint follow. A key of an algorithm or curve not handled here is no
 * error: it keeps the kind Other and still gets its fingerprint, so the certificate around it can
 * be read.
 */
#include "checksums/OpenPgpKey.h"

#include "checksums/OpenPgpCursor.h"
#include "engine/digest/SignatureHash.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace {

// The OIDs differ in length and the array pads short ones with zeros, so comparisons must use just
// the first oidLength bytes.
struct Curve {
    std::array<uint8_t, 9> oid;
    size_t oidLength;
    EcdsaCurve curve;
};
constexpr Curve CURVES[] = {
    {{0x2A, 0x86, 0x48, 0xCE, 0x3D, 0x03, 0x01, 0x07}, 8, EcdsaCurve::NistP256},
    {{0x2B, 0x81, 0x04, 0x00, 0x22}, 5, EcdsaCurve::NistP384},
    {{0x2B, 0x81, 0x04, 0x00, 0x23}, 5, EcdsaCurve::NistP521},
    {{0x2B, 0x24, 0x03, 0x03, 0x02, 0x08, 0x01, 0x01, 0x07}, 9, EcdsaCurve::BrainpoolP256r1},
    {{0x2B, 0x24, 0x03, 0x03, 0x02, 0x08, 0x01, 0x01, 0x0B}, 9, EcdsaCurve::BrainpoolP384r1},
    {{0x2B, 0x24, 0x03, 0x03, 0x02, 0x08, 0x01, 0x01, 0x0D}, 9, EcdsaCurve::BrainpoolP512r1},
};
constexpr std::array<uint8_t, 9> ED25519_OID = {0x2B, 0x06, 0x01, 0x04, 0x01,
                                                0xDA, 0x47, 0x0F, 0x01};

// The four-iterator form compares lengths too, so an OID that is a mere prefix of another does not
// match.
bool Same(std::span<const uint8_t> field, std::span<const uint8_t> oid) {
    return std::equal(field.begin(), field.end(), oid.begin(), oid.end());
}

std::optional<EcdsaCurve> CurveOf(std::span<const uint8_t> oid) {
    for (const Curve& curve : CURVES) {
        if (Same(oid, std::span(curve.oid).first(curve.oidLength))) {
            return curve.curve;
        }
    }
    return std::nullopt;
}

// Appends to key.numbers, and on failure leaves there what it had read so far.
bool ReadMpis(OpenPgpCursor& cursor, size_t count, OpenPgpKey& key) {
    for (size_t i = 0; i < count; ++i) {
        const auto number = cursor.GetMpi();
        if (!number) {
            return false;
        }
        key.numbers.emplace_back(number->begin(), number->end());
    }
    return true;
}

// The fields after version, creation time and algorithm.
OpenPgpProblem ReadMaterial(OpenPgpCursor& cursor, OpenPgpKey& key) {
    switch (key.algorithm) {
    case OPENPGP_RSA:
    case OPENPGP_RSA_SIGN_ONLY:
        key.kind = OpenPgpKeyKind::Rsa;
        return ReadMpis(cursor, 2, key) ? OpenPgpProblem::None : OpenPgpProblem::MalformedKey;
    case OPENPGP_DSA:
        key.kind = OpenPgpKeyKind::Dsa;
        return ReadMpis(cursor, 4, key) ? OpenPgpProblem::None : OpenPgpProblem::MalformedKey;
    case OPENPGP_ECDSA:
    case OPENPGP_EDDSA_LEGACY: {
        const auto oid = cursor.GetLengthPrefixed8();
        const auto point = cursor.GetMpi();
        if (!oid || !point) {
            return OpenPgpProblem::MalformedKey;
        }
        if (key.algorithm == OPENPGP_ECDSA) {
            const auto curve = CurveOf(*oid);
            // An unknown curve leaves the kind Other and the numbers empty, yet the result is
            // None.
            if (curve) {
                key.kind = OpenPgpKeyKind::Ecdsa;
                key.curve = *curve;
                key.numbers.emplace_back(point->begin(), point->end());
            }
            return OpenPgpProblem::None;
        }
        // The legacy form: 0x40, then the key's 32 bytes.
        if (Same(*oid, ED25519_OID) && point->size() == 33 && (*point)[0] == 0x40) {
            key.kind = OpenPgpKeyKind::EdDsaLegacy;
            // Drops the 0x40, so that the stored key has exactly 32 bytes.
            key.numbers.emplace_back(point->begin() + 1, point->end());
        }
        return OpenPgpProblem::None;
    }
    // The material stays unread; the fingerprint does not need it, as it is taken over the whole
    // body.
    default:
        return OpenPgpProblem::None;
    }
}

// A key whose check could take seconds (a modulus past 16384 bits, an RSA
// exponent past 64) is never one that signs here.
bool IsBeyondBounds(const OpenPgpKey& key) {
    constexpr unsigned MAX_BITS = 16384;
    // Relies on key.bits being set already, and on numbers[1] being the exponent e, which ReadMpis
    // stored second.
    if (key.kind == OpenPgpKeyKind::Rsa) {
        return key.bits > MAX_BITS || BitLength(key.numbers[1]) > 64;
    }
    return key.kind == OpenPgpKeyKind::Dsa && key.bits > MAX_BITS;
}

// A version 4 fingerprint is SHA-1 over 0x99, the body's length in two octets and the body. For a
// body of 269 bytes the prefix is 99 01 0D.
OpenPgpFingerprint FingerprintOf(std::span<const uint8_t> body) {
    SignatureHasher sha1(SignatureHashKind::Sha1);
    const uint8_t prefix[] = {0x99, static_cast<uint8_t>(body.size() >> 8),
                              static_cast<uint8_t>(body.size())};
    sha1.Update(prefix);
    sha1.Update(body);
    OpenPgpFingerprint fingerprint{};
    const std::vector<uint8_t> digest = sha1.Finish();
    std::copy_n(digest.begin(), std::min(digest.size(), fingerprint.size()), fingerprint.begin());
    return fingerprint;
}

} // namespace

OpenPgpKeyId OpenPgpKey::KeyId() const {
    OpenPgpKeyId id{};
    // The key ID of a version 4 key is the last 8 of the fingerprint's 20 bytes.
    std::copy(fingerprint.end() - 8, fingerprint.end(), id.begin());
    return id;
}

unsigned BitLength(std::span<const uint8_t> number) {
    while (!number.empty() && number[0] == 0) {
        number = number.subspan(1);
    }
    if (number.empty()) {
        return 0;
    }
    // Whole bytes after the first, plus the first byte's own width: 01 00 01 gives 2 * 8 + 1 = 17.
    return static_cast<unsigned>((number.size() - 1) * 8) +
           static_cast<unsigned>(std::bit_width(number[0]));
}

// Pass a newly made `key`: the numbers are appended, and the kind is set only for keys that are
// recognised. After a failure `key` may be partly filled.
OpenPgpProblem ReadOpenPgpKey(std::span<const uint8_t> body, OpenPgpKey& key) {
    OpenPgpCursor cursor(body);
    const auto version = cursor.GetU8();
    if (!version) {
        return OpenPgpProblem::MalformedKey;
    }
    // Tested before the other fields are read, as they follow the version 4 layout.
    if (*version != 4) {
        return OpenPgpProblem::UnsupportedVersion;
    }
    const auto created = cursor.GetU32();
    const auto algorithm = cursor.GetU8();
    // The fingerprint's length prefix has two octets.
    if (!created || !algorithm || body.size() > 0xFFFF) {
        return OpenPgpProblem::MalformedKey;
    }
    key.created = *created;
    key.algorithm = *algorithm;
    const OpenPgpProblem problem = ReadMaterial(cursor, key);
    if (problem != OpenPgpProblem::None) {
        return problem;
    }
    // Must come before IsBeyondBounds, which reads the bits. numbers[0] exists here, since
    // ReadMaterial succeeded for these kinds.
    if (key.kind == OpenPgpKeyKind::Rsa || key.kind == OpenPgpKeyKind::Dsa) {
        key.bits = BitLength(key.numbers[0]);
    }
    if (IsBeyondBounds(key)) {
        // Only the kind changes, so an oversized key still has its fingerprint and key ID, and its
        // certificate is kept.
        key.kind = OpenPgpKeyKind::Other;
    }
    key.body.assign(body.begin(), body.end());
    key.fingerprint = FingerprintOf(body);
    return OpenPgpProblem::None;
}
