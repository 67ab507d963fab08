/*
 * Verifies an Ed25519 signature by packing key, signature and message into libgcrypt
 * S-expressions, returning false alike for a library that is not ready, an expression that cannot
 * be built and a signature that does not match.
 */
#include "engine/digest/Ed25519.h"

#include "engine/digest/GcryptHolders.h"
#include "engine/digest/GcryptReady.h"

bool VerifyEd25519(const Ed25519Key& key, const Ed25519Signature& signature,
                   std::span<const uint8_t> message) {
    if (!GcryptReady()) {
        return false;
    }
    Sexp publicKey;
    Sexp value;
    Sexp data;
    const int messageLength = static_cast<int>(message.size());
    // The %b format takes an int length before its pointer, so a message over 2^31 - 1 bytes is
    // refused before the narrowed length is used.
    if (message.size() > 0x7fffffff ||
        gcry_sexp_build(&publicKey.value, nullptr,
                        "(public-key (ecc (curve Ed25519) (flags eddsa) (q %b)))",
                        static_cast<int>(key.size()), key.data()) != 0 ||
        gcry_sexp_build(&value.value, nullptr, "(sig-val (eddsa (r %b) (s %b)))", 32,
                        signature.data(), 32, signature.data() + 32) != 0 ||
        gcry_sexp_build(&data.value, nullptr, "(data (flags eddsa) (hash-algo sha512) (value %b))",
                        messageLength, message.data()) != 0) {
        return false;
    }
    return gcry_pk_verify(value.value, data.value, publicKey.value) == 0;
}
