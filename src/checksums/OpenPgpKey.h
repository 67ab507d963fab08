#pragma once
#include "checksums/OpenPgpProblem.h"
#include "engine/digest/PublicKeyVerify.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The public-key algorithm numbers that keys and signatures give, of the
// algorithms that sign.
constexpr uint8_t OPENPGP_RSA = 1;
constexpr uint8_t OPENPGP_RSA_SIGN_ONLY = 3;
constexpr uint8_t OPENPGP_DSA = 17;
constexpr uint8_t OPENPGP_ECDSA = 19;
constexpr uint8_t OPENPGP_EDDSA_LEGACY = 22;

// A version 4 public key or subkey packet. Keys of other algorithms (those
// that only encrypt, say) are read for their fingerprint and never sign.
enum class OpenPgpKeyKind { Rsa, Dsa, Ecdsa, EdDsaLegacy, Other };

using OpenPgpFingerprint = std::array<uint8_t, 20>;
using OpenPgpKeyId = std::array<uint8_t, 8>;

struct OpenPgpKey {
    uint32_t created = 0;
    uint8_t algorithm = 0; // the number the packet gives
    OpenPgpKeyKind kind = OpenPgpKeyKind::Other;
    EcdsaCurve curve = EcdsaCurve::NistP256; // for Ecdsa
    // RSA n, e; DSA p, q, g, y; ECDSA the point; EdDSA the 32 bytes of the key.
    std::vector<std::vector<uint8_t>> numbers;
    unsigned bits = 0;         // of RSA's n or DSA's p
    std::vector<uint8_t> body; // as read, for the hashes of the signatures over it
    OpenPgpFingerprint fingerprint{};

    OpenPgpKeyId KeyId() const;
};

// Reads a key packet's body: a version 3 or 5 key is UnsupportedVersion, a
// key of a known algorithm whose fields do not parse MalformedKey.
OpenPgpProblem ReadOpenPgpKey(std::span<const uint8_t> body, OpenPgpKey& key);

// The bits of an unsigned big-endian number, leading zero bytes aside.
unsigned BitLength(std::span<const uint8_t> number);
