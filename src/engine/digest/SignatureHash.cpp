/*
 * Hashes data fed in pieces through one libgcrypt handle, opened by the constructor and closed by
 * the destructor. A null handle marks a failed start: updates then do nothing and the digest comes
 * back empty.
 */
#include "engine/digest/SignatureHash.h"

#include "engine/digest/GcryptReady.h"

#include <gcrypt.h>

namespace {

int GcryptAlgorithm(SignatureHashKind kind) {
    switch (kind) {
    case SignatureHashKind::Sha1:
        return GCRY_MD_SHA1;
    case SignatureHashKind::Sha224:
        return GCRY_MD_SHA224;
    case SignatureHashKind::Sha256:
        return GCRY_MD_SHA256;
    case SignatureHashKind::Sha384:
        return GCRY_MD_SHA384;
    case SignatureHashKind::Sha512:
        return GCRY_MD_SHA512;
    case SignatureHashKind::Sha3_256:
        return GCRY_MD_SHA3_256;
    case SignatureHashKind::Sha3_512:
        return GCRY_MD_SHA3_512;
    }
    return GCRY_MD_NONE;
}

} // namespace

SignatureHasher::SignatureHasher(SignatureHashKind kind) : kind_(kind) {
    if (!GcryptReady() || gcry_md_open(&md_, GcryptAlgorithm(kind), 0) != 0) {
        // Update and Finish test only this pointer, so a failed open must leave it null.
        md_ = nullptr;
    }
}

SignatureHasher::~SignatureHasher() {
    gcry_md_close(md_);
}

void SignatureHasher::Update(std::span<const uint8_t> bytes) {
    if (md_ && !bytes.empty()) {
        gcry_md_write(md_, bytes.data(), bytes.size());
    }
}

std::vector<uint8_t> SignatureHasher::Finish() {
    if (!md_) {
        return {};
    }
    const int algorithm = GcryptAlgorithm(kind_);
    // Reading finalizes the hash, so all updates must come before it. The result points into the
    // handle's own memory, hence the copy returned below.
    const unsigned char* digest = gcry_md_read(md_, algorithm);
    if (!digest) {
        return {};
    }
    return std::vector<uint8_t>(digest, digest + gcry_md_get_algo_dlen(algorithm));
}
