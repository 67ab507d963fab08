#include "checksums/OpenPgpKeyValidity.h"

#include "checksums/OpenPgpSignatureCheck.h"

namespace {

// What a self-signature covers: the primary key, then a user ID or a
// subkey or nothing more.
struct Covered {
    const OpenPgpKey& primary;
    const OpenPgpUserId* userId = nullptr;
    const OpenPgpKey* subkey = nullptr;
};

// A signature that names another issuer is not the signer's: third-party
// certifications are passed over without any cryptography.
bool MayBeBy(const OpenPgpSignature& signature, const OpenPgpKey& signer) {
    if (signature.issuerFingerprint) {
        return *signature.issuerFingerprint == signer.fingerprint;
    }
    return !signature.issuerKeyId || *signature.issuerKeyId == signer.KeyId();
}

bool Verifies(const OpenPgpSignature& signature, const OpenPgpKey& signer, const Covered& covered) {
    return MayBeBy(signature, signer) &&
           SignatureVerifies(signature, signer, [&](SignatureHasher& hasher) {
               FeedKey(hasher, covered.primary);
               if (covered.userId) {
                   FeedUserId(hasher, covered.userId->text);
               }
               if (covered.subkey) {
                   FeedKey(hasher, *covered.subkey);
               }
           });
}

bool ExpiredAt(uint32_t from, uint32_t after, int64_t at) {
    return after != 0 && int64_t{from} + after <= at;
}

// A self-signature that counts at `at`: made by then, not expired by then,
// nothing critical unknown, a hash this reader has, and it verifies. SHA-1
// is taken here: it is refused for the data signatures only.
bool ValidAt(const OpenPgpSignature& signature, int64_t at, const OpenPgpKey& signer,
             const Covered& covered) {
    return signature.created && *signature.created <= at &&
           !ExpiredAt(*signature.created, signature.expiresAfter, at) &&
           !signature.unknownCritical && HashKindOf(signature.hashAlgorithm) &&
           Verifies(signature, signer, covered);
}

// A revocation without a reason, for a compromised key or for a reason
// unknown holds whenever the signature was made; one for a key superseded
// or retired from the time it was made on.
bool RevokedAt(const std::vector<OpenPgpSignature>& signatures, uint8_t type, int64_t at,
               const Covered& covered) {
    constexpr uint8_t SUPERSEDED = 1;
    constexpr uint8_t RETIRED = 3;
    for (const OpenPgpSignature& signature : signatures) {
        if (signature.type != type || signature.unknownCritical ||
            !HashKindOf(signature.hashAlgorithm) ||
            !Verifies(signature, covered.primary, covered)) {
            continue;
        }
        const bool soft =
            signature.revocationReason &&
            (*signature.revocationReason == SUPERSEDED || *signature.revocationReason == RETIRED);
        if (!soft || *signature.created <= at) {
            return true;
        }
    }
    return false;
}

bool IsCertification(uint8_t type) {
    return type >= SIG_CERTIFICATION_GENERIC && type <= SIG_CERTIFICATION_POSITIVE;
}

// Newer wins; at the same time a primary user ID's wins.
bool Newer(const OpenPgpSignature& candidate, const OpenPgpSignature* best) {
    return !best || *candidate.created > *best->created ||
           (*candidate.created == *best->created && candidate.primaryUserId &&
            !best->primaryUserId);
}

// A user ID revoked by then binds nothing and names nothing.
bool UserIdRevokedAt(const OpenPgpKey& primary, const OpenPgpUserId& userId, int64_t at) {
    for (const OpenPgpSignature& signature : userId.signatures) {
        if (signature.type == SIG_CERTIFICATION_REVOCATION && *signature.created <= at &&
            !signature.unknownCritical && HashKindOf(signature.hashAlgorithm) &&
            Verifies(signature, primary, {primary, &userId})) {
            return true;
        }
    }
    return false;
}

struct SelfSignature {
    const OpenPgpSignature* signature = nullptr;
    const OpenPgpUserId* userId = nullptr;
};

SelfSignature NewestSelfSignature(const OpenPgpCertificate& certificate, int64_t at) {
    SelfSignature best;
    const OpenPgpKey& primary = certificate.primary;
    for (const OpenPgpSignature& signature : certificate.keySignatures) {
        if (signature.type == SIG_DIRECT_KEY && Newer(signature, best.signature) &&
            ValidAt(signature, at, primary, {primary})) {
            best.signature = &signature;
        }
    }
    for (const OpenPgpUserId& userId : certificate.userIds) {
        if (UserIdRevokedAt(primary, userId, at)) {
            continue;
        }
        for (const OpenPgpSignature& signature : userId.signatures) {
            if (IsCertification(signature.type) && Newer(signature, best.signature) &&
                ValidAt(signature, at, primary, {primary, &userId})) {
                best = {&signature, &userId};
            }
        }
    }
    return best;
}

// The first user ID with a valid self-signature, unless the newest self-
// signature names its own as primary.
std::string PrimaryUserId(const OpenPgpCertificate& certificate, const SelfSignature& newest,
                          int64_t at) {
    if (newest.userId && newest.signature->primaryUserId) {
        return newest.userId->text;
    }
    for (const OpenPgpUserId& userId : certificate.userIds) {
        if (UserIdRevokedAt(certificate.primary, userId, at)) {
            continue;
        }
        for (const OpenPgpSignature& signature : userId.signatures) {
            if (IsCertification(signature.type) &&
                ValidAt(signature, at, certificate.primary, {certificate.primary, &userId})) {
                return userId.text;
            }
        }
    }
    return newest.userId ? newest.userId->text : std::string();
}

const OpenPgpSignature* NewestBinding(const OpenPgpCertificate& certificate,
                                      const OpenPgpSubkey& subkey, int64_t at) {
    const OpenPgpSignature* best = nullptr;
    for (const OpenPgpSignature& signature : subkey.signatures) {
        if (signature.type == SIG_SUBKEY_BINDING && Newer(signature, best) &&
            ValidAt(signature, at, certificate.primary,
                    {certificate.primary, nullptr, &subkey.key})) {
            best = &signature;
        }
    }
    return best;
}

// The primary-key binding signature inside a signing subkey's binding,
// made by the subkey: without it anyone could claim another's subkey.
bool HasBackSignature(const OpenPgpSignature& binding, const OpenPgpKey& primary,
                      const OpenPgpKey& subkey, int64_t at) {
    OpenPgpSignature back;
    return !binding.embeddedSignature.empty() &&
           ReadOpenPgpSignature(binding.embeddedSignature, back) == OpenPgpProblem::None &&
           back.type == SIG_PRIMARY_KEY_BINDING &&
           ValidAt(back, at, subkey, {primary, nullptr, &subkey});
}

bool MaySign(const OpenPgpSignature& selfSignature) {
    return !selfSignature.keyFlags || (*selfSignature.keyFlags & KEY_FLAG_SIGN);
}

OpenPgpProblem SubkeyProblemAt(const OpenPgpCertificate& certificate, const OpenPgpSubkey& subkey,
                               int64_t at) {
    const OpenPgpKey& primary = certificate.primary;
    if (subkey.key.created > at) {
        return OpenPgpProblem::KeyCreatedAfterSignature;
    }
    if (RevokedAt(subkey.signatures, SIG_SUBKEY_REVOCATION, at, {primary, nullptr, &subkey.key})) {
        return OpenPgpProblem::SubkeyRevoked;
    }
    const OpenPgpSignature* binding = NewestBinding(certificate, subkey, at);
    if (!binding) {
        return OpenPgpProblem::SubkeyNotBound;
    }
    // A subkey signs only when its binding says so.
    if (!binding->keyFlags || !(*binding->keyFlags & KEY_FLAG_SIGN)) {
        return OpenPgpProblem::NotForSigning;
    }
    if (!HasBackSignature(*binding, primary, subkey.key, at)) {
        return OpenPgpProblem::NoBackSignature;
    }
    if (ExpiredAt(subkey.key.created, binding->keyExpiresAfter, at)) {
        return OpenPgpProblem::SubkeyExpired;
    }
    return OpenPgpProblem::None;
}

} // namespace

KeyValidity KeyValidityAt(const OpenPgpCertificate& certificate, const OpenPgpSubkey* subkey,
                          int64_t at) {
    const OpenPgpKey& primary = certificate.primary;
    if (primary.created > at) {
        return {OpenPgpProblem::KeyCreatedAfterSignature, {}};
    }
    if (RevokedAt(certificate.keySignatures, SIG_KEY_REVOCATION, at, {primary})) {
        return {OpenPgpProblem::KeyRevoked, {}};
    }
    const SelfSignature newest = NewestSelfSignature(certificate, at);
    if (!newest.signature) {
        return {OpenPgpProblem::KeyNotBound, {}};
    }
    KeyValidity validity{OpenPgpProblem::None, PrimaryUserId(certificate, newest, at)};
    if (ExpiredAt(primary.created, newest.signature->keyExpiresAfter, at)) {
        validity.problem = OpenPgpProblem::KeyExpired;
    } else if (!subkey && !MaySign(*newest.signature)) {
        validity.problem = OpenPgpProblem::NotForSigning;
    } else if (subkey) {
        validity.problem = SubkeyProblemAt(certificate, *subkey, at);
    }
    return validity;
}
