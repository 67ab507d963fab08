#pragma once
#include "checksums/OpenPgpKey.h"
#include "checksums/OpenPgpProblem.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// A version 4 signature packet with the subpackets that decide whether it
// is good. Only the hashed area is believed, except for the issuer and the
// embedded back-signature, which are checked cryptographically anyway.
enum OpenPgpSignatureType : uint8_t {
    SIG_BINARY = 0x00,
    SIG_TEXT = 0x01,
    SIG_CERTIFICATION_GENERIC = 0x10,
    SIG_CERTIFICATION_POSITIVE = 0x13,
    SIG_SUBKEY_BINDING = 0x18,
    SIG_PRIMARY_KEY_BINDING = 0x19,
    SIG_DIRECT_KEY = 0x1F,
    SIG_KEY_REVOCATION = 0x20,
    SIG_SUBKEY_REVOCATION = 0x28,
    SIG_CERTIFICATION_REVOCATION = 0x30,
};

inline constexpr uint8_t KEY_FLAG_CERTIFY = 0x01;
inline constexpr uint8_t KEY_FLAG_SIGN = 0x02;

struct OpenPgpSignature {
    uint8_t type = 0;
    uint8_t publicKeyAlgorithm = 0;
    uint8_t hashAlgorithm = 0;
    // From the version octet to the end of the hashed subpackets: hashed
    // after the signed data.
    std::vector<uint8_t> hashedPart;
    std::array<uint8_t, 2> digestStart{};
    std::vector<std::vector<uint8_t>> numbers; // RSA s; DSA, ECDSA and EdDSA r, s

    std::optional<uint32_t> created;
    uint32_t expiresAfter = 0;    // seconds after creation; 0 never
    uint32_t keyExpiresAfter = 0; // seconds after the key's creation; 0 never
    std::optional<uint8_t> keyFlags;
    std::optional<uint8_t> revocationReason;
    std::optional<OpenPgpKeyId> issuerKeyId;
    std::optional<OpenPgpFingerprint> issuerFingerprint;
    bool primaryUserId = false;
    bool unknownCritical = false;
    std::vector<uint8_t> embeddedSignature; // a packet body, read on its own when needed
};

// Reads a signature packet's body: a version 3 or 5 signature is
// UnsupportedVersion; one without its creation time MalformedSignature.
OpenPgpProblem ReadOpenPgpSignature(std::span<const uint8_t> body, OpenPgpSignature& signature);
