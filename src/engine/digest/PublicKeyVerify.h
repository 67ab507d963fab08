#pragma once
#include "engine/digest/SignatureHash.h"

#include <cstdint>
#include <span>

// Public-key signature checks of a digest, from libgcrypt. Numbers are
// unsigned big-endian bytes; each function says whether `signature` is the
// key's signature of `digest` (made with `hash` where the scheme names it).
using PublicKeyBytes = std::span<const uint8_t>;

struct RsaPublicKey {
    PublicKeyBytes n;
    PublicKeyBytes e;
};
// PKCS#1 v1.5: the digest wrapped with its hash's algorithm identifier.
bool VerifyRsaPkcs1(const RsaPublicKey& key, SignatureHashKind hash, PublicKeyBytes digest,
                    PublicKeyBytes s);

struct DsaPublicKey {
    PublicKeyBytes p;
    PublicKeyBytes q;
    PublicKeyBytes g;
    PublicKeyBytes y;
};
// The digest is cut to the bits of q, as DSA says.
bool VerifyDsa(const DsaPublicKey& key, PublicKeyBytes digest, PublicKeyBytes r, PublicKeyBytes s);

enum class EcdsaCurve {
    NistP256,
    NistP384,
    NistP521,
    BrainpoolP256r1,
    BrainpoolP384r1,
    BrainpoolP512r1
};
// `point` is the curve point in its uncompressed form (0x04 || x || y).
bool VerifyEcdsa(EcdsaCurve curve, PublicKeyBytes point, PublicKeyBytes digest, PublicKeyBytes r,
                 PublicKeyBytes s);
