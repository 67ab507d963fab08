/*
 * Checks RSA, DSA and ECDSA signatures of a finished digest by handing libgcrypt three
 * S-expressions: key, signature and data. Each public function scans big-endian numbers into MPIs,
 * builds the expressions from them and ends in one verify call. The steps form a single && chain,
 * so the first that fails gives false and the later ones don't run. No state is kept between
 * calls.
 */
#include "engine/digest/PublicKeyVerify.h"

#include "engine/digest/GcryptHolders.h"
#include "engine/digest/GcryptReady.h"

#include <algorithm>

namespace {

// Unsigned bytes as a number: never read as signed, whatever the first bit.
bool Scan(Mpi& mpi, PublicKeyBytes bytes) {
    return gcry_mpi_scan(&mpi.value, GCRYMPI_FMT_USG, bytes.data(), bytes.size(), nullptr) == 0;
}

// Zero means the signature matches. A wrong signature and an error, such as a malformed key, both
// give false, so callers can't tell them apart.
bool Verify(const Sexp& signature, const Sexp& data, const Sexp& key) {
    return gcry_pk_verify(signature.value, data.value, key.value) == 0;
}

const char* HashName(SignatureHashKind hash) {
    switch (hash) {
    case SignatureHashKind::Sha1:
        return "sha1";
    case SignatureHashKind::Sha224:
        return "sha224";
    case SignatureHashKind::Sha256:
        return "sha256";
    case SignatureHashKind::Sha384:
        return "sha384";
    case SignatureHashKind::Sha512:
        return "sha512";
    case SignatureHashKind::Sha3_256:
        return "sha3-256";
    case SignatureHashKind::Sha3_512:
        return "sha3-512";
    }
    return "";
}

const char* CurveName(EcdsaCurve curve) {
    switch (curve) {
    case EcdsaCurve::NistP256:
        return "NIST P-256";
    case EcdsaCurve::NistP384:
        return "NIST P-384";
    case EcdsaCurve::NistP521:
        return "NIST P-521";
    case EcdsaCurve::BrainpoolP256r1:
        return "brainpoolP256r1";
    case EcdsaCurve::BrainpoolP384r1:
        return "brainpoolP384r1";
    case EcdsaCurve::BrainpoolP512r1:
        return "brainpoolP512r1";
    }
    return "";
}

// The %b format takes its length as an int from the variable arguments, where a size_t would be
// read with the wrong width. Sized comes first in each chain that uses this.
int Length(PublicKeyBytes bytes) {
    return static_cast<int>(bytes.size());
}

// A digest has at most 64 bytes and a number of a key at most 2 KiB; the
// callers bound them, this keeps the int conversions safe on its own.
bool Sized(PublicKeyBytes bytes) {
    return bytes.size() <= 0x10000;
}

// DSA and ECDSA sign the leftmost bits of a digest as long as the group's
// order; these orders are whole bytes long, except P-521's, longer than any
// digest here.
PublicKeyBytes Leftmost(PublicKeyBytes digest, size_t orderBytes) {
    // A 64-byte SHA-512 digest under a 32-byte order keeps its first 32 bytes, while a 20-byte
    // SHA-1 digest stays whole. The min is needed because first() must not be asked for more bytes
    // than the span has.
    return digest.first(std::min(digest.size(), orderBytes));
}

size_t OrderBytes(EcdsaCurve curve) {
    switch (curve) {
    case EcdsaCurve::NistP256:
    case EcdsaCurve::BrainpoolP256r1:
        return 32;
    case EcdsaCurve::NistP384:
    case EcdsaCurve::BrainpoolP384r1:
        return 48;
    case EcdsaCurve::NistP521:
        // 521 bits fill 65 bytes and one bit more, so the length rounds up to 66.
        return 66;
    case EcdsaCurve::BrainpoolP512r1:
        return 64;
    }
    return 0;
}

} // namespace

bool VerifyRsaPkcs1(const RsaPublicKey& key, SignatureHashKind hash, PublicKeyBytes digest,
                    PublicKeyBytes s) {
    Mpi n, e, value;
    Sexp publicKey, signature, data;
    // GcryptReady stands first so that no libgcrypt call runs before it, and the scans precede the
    // builds that read their values. With the pkcs1 flag libgcrypt forms the padded block itself
    // from the hash name and digest, so the digest goes in bare and the name must match how it was
    // made.
    return GcryptReady() && Sized(digest) && Scan(n, key.n) && Scan(e, key.e) && Scan(value, s) &&
           gcry_sexp_build(&publicKey.value, nullptr, "(public-key (rsa (n %m) (e %m)))", n.value,
                           e.value) == 0 &&
           gcry_sexp_build(&signature.value, nullptr, "(sig-val (rsa (s %m)))", value.value) == 0 &&
           gcry_sexp_build(&data.value, nullptr, "(data (flags pkcs1) (hash %s %b))",
                           HashName(hash), Length(digest), digest.data()) == 0 &&
           Verify(signature, data, publicKey);
}

bool VerifyDsa(const DsaPublicKey& key, PublicKeyBytes digest, PublicKeyBytes r, PublicKeyBytes s) {
    // The cut counts q's bytes as given, so q is expected without leading zero bytes: a 20-byte q
    // cuts a 32-byte digest to 20.
    const PublicKeyBytes value = Leftmost(digest, key.q.size());
    Mpi p, q, g, y, rValue, sValue;
    Sexp publicKey, signature, data;
    return GcryptReady() && Sized(digest) && Scan(p, key.p) && Scan(q, key.q) && Scan(g, key.g) &&
           Scan(y, key.y) && Scan(rValue, r) && Scan(sValue, s) &&
           gcry_sexp_build(&publicKey.value, nullptr,
                           "(public-key (dsa (p %m) (q %m) (g %m) (y %m)))", p.value, q.value,
                           g.value, y.value) == 0 &&
           gcry_sexp_build(&signature.value, nullptr, "(sig-val (dsa (r %m) (s %m)))", rValue.value,
                           sValue.value) == 0 &&
           gcry_sexp_build(&data.value, nullptr, "(data (flags raw) (value %b))", Length(value),
                           value.data()) == 0 &&
           Verify(signature, data, publicKey);
}

bool VerifyEcdsa(EcdsaCurve curve, PublicKeyBytes point, PublicKeyBytes digest, PublicKeyBytes r,
                 PublicKeyBytes s) {
    const PublicKeyBytes value = Leftmost(digest, OrderBytes(curve));
    Mpi rValue, sValue;
    Sexp publicKey, signature, data;
    // The point goes in as raw bytes through %b, hence its own Sized check; r and s are scanned
    // with their full size_t lengths and need none. The curve name supplies the domain parameters,
    // so the key holds only the point.
    return GcryptReady() && Sized(digest) && Sized(point) && Scan(rValue, r) && Scan(sValue, s) &&
           gcry_sexp_build(&publicKey.value, nullptr, "(public-key (ecc (curve %s) (q %b)))",
                           CurveName(curve), Length(point), point.data()) == 0 &&
           gcry_sexp_build(&signature.value, nullptr, "(sig-val (ecdsa (r %m) (s %m)))",
                           rValue.value, sValue.value) == 0 &&
           gcry_sexp_build(&data.value, nullptr, "(data (flags raw) (value %b))", Length(value),
                           value.data()) == 0 &&
           Verify(signature, data, publicKey);
}
