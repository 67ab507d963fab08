/*
 * Judges a detached signature file one packet at a time. The file is first split into signature
 * packet bodies, and a problem there ends the work before anything is judged. Each body is then
 * parsed, matched by its issuer to the given keys and tried with each match: first the signature's
 * own rules and its digest, then the key's validity at the time of signing. Results keep the order
 * of the packets, and a bad signature does not stop the ones after it.
 */
#include "checksums/OpenPgpVerify.h"

#include "checksums/OpenPgpArmor.h"
#include "checksums/OpenPgpKeyValidity.h"
#include "checksums/OpenPgpPackets.h"
#include "checksums/OpenPgpSignatureCheck.h"

namespace {

// A key of a given certificate that the signature names as its issuer.
struct Candidate {
    // Both pointers lead into the caller's certificates, so that vector must stay unchanged while
    // candidates are in use.
    const OpenPgpCertificate* certificate = nullptr;
    const OpenPgpSubkey* subkey = nullptr; // null: the primary
    const OpenPgpKey& Key() const { return subkey ? subkey->key : certificate->primary; }
};

// A fingerprint, when there is one, decides alone: a matching key ID cannot make up for a
// fingerprint that differs. With neither, no key matches.
bool Names(const OpenPgpSignature& signature, const OpenPgpKey& key) {
    if (signature.issuerFingerprint) {
        return *signature.issuerFingerprint == key.fingerprint;
    }
    return signature.issuerKeyId && *signature.issuerKeyId == key.KeyId();
}

std::vector<Candidate> CandidatesFor(const OpenPgpSignature& signature,
                                     const std::vector<OpenPgpCertificate>& certificates) {
    std::vector<Candidate> candidates;
    for (const OpenPgpCertificate& certificate : certificates) {
        if (Names(signature, certificate.primary)) {
            candidates.push_back({&certificate, nullptr});
        }
        for (const OpenPgpSubkey& subkey : certificate.subkeys) {
            if (Names(signature, subkey.key)) {
                candidates.push_back({&certificate, &subkey});
            }
        }
    }
    return candidates;
}

// Size is asked of RSA and DSA keys only: 2047 bits is weak, 2048 is not, and a key of another
// kind passes here at any size.
bool IsWeakKey(const OpenPgpKey& key) {
    return (key.kind == OpenPgpKeyKind::Rsa || key.kind == OpenPgpKeyKind::Dsa) && key.bits < 2048;
}

// The signature's own faults, before the key's history is asked.
OpenPgpProblem SignatureProblem(const OpenPgpSignature& signature, const OpenPgpKey& key,
                                std::span<const uint8_t> signedData, int64_t now) {
    // The first fault found is the one reported, so the order of these tests chooses the reason.
    // Those that need only the signature and key stand ahead of the hashing, which goes over all
    // the signed data.
    if (signature.type != SIG_BINARY && signature.type != SIG_TEXT) {
        return OpenPgpProblem::UnsupportedSignatureType;
    }
    if (signature.unknownCritical) {
        return OpenPgpProblem::UnknownCriticalSubpacket;
    }
    // Asked before HashKindOf, so a weak hash is reported as weak whether or not there is a hasher
    // for it.
    if (IsWeakHash(signature.hashAlgorithm)) {
        return OpenPgpProblem::WeakHash;
    }
    if (!HashKindOf(signature.hashAlgorithm)) {
        return OpenPgpProblem::UnsupportedHash;
    }
    if (!CanSign(key)) {
        return OpenPgpProblem::UnsupportedPublicKeyAlgorithm;
    }
    if (!AlgorithmsAgree(key, signature.publicKeyAlgorithm)) {
        return OpenPgpProblem::AlgorithmMismatch;
    }
    if (IsWeakKey(key)) {
        return OpenPgpProblem::WeakKey;
    }
    const bool verifies = SignatureVerifies(signature, key, [&](SignatureHasher& hasher) {
        if (signature.type == SIG_TEXT) {
            FeedCanonicalText(hasher, signedData);
        } else {
            hasher.Update(signedData);
        }
    });
    if (!verifies) {
        return OpenPgpProblem::DoesNotVerify;
    }
    // The times are weighed only once the digest has verified.
    if (*signature.created > now) {
        return OpenPgpProblem::MadeInTheFuture;
    }
    // Zero means no expiry. The last second is exclusive: made at 1000 with 60 seconds to run, a
    // signature passes at 1059 and is expired at 1060. The sum is taken in 64 bits so that a late
    // creation time cannot wrap it.
    if (signature.expiresAfter != 0 &&
        int64_t{*signature.created} + signature.expiresAfter <= now) {
        return OpenPgpProblem::SignatureExpired;
    }
    return OpenPgpProblem::None;
}

void Judge(const OpenPgpSignature& signature, const Candidate& candidate,
           std::span<const uint8_t> signedData, int64_t now, OpenPgpSignatureResult& result) {
    // Filled in before the verdict, so a bad signature still tells which given key it was tried
    // with.
    result.primaryFingerprint = candidate.certificate->primary.fingerprint;
    result.signingKeyFingerprint = candidate.Key().fingerprint;
    result.bySubkey = candidate.subkey != nullptr;
    result.reason = SignatureProblem(signature, candidate.Key(), signedData, now);
    if (result.reason == OpenPgpProblem::None) {
        // The key is judged at the signature's creation time, not at `now`. A signature that
        // already failed skips this and keeps its own reason, with no user ID.
        const KeyValidity validity =
            KeyValidityAt(*candidate.certificate, candidate.subkey, *signature.created);
        result.reason = validity.problem;
        result.primaryUserId = validity.primaryUserId;
    }
    result.verdict =
        result.reason == OpenPgpProblem::None ? OpenPgpVerdict::Good : OpenPgpVerdict::Bad;
}

OpenPgpSignatureResult ResultFor(std::span<const uint8_t> body, std::span<const uint8_t> signedData,
                                 const std::vector<OpenPgpCertificate>& certificates, int64_t now) {
    OpenPgpSignatureResult result;
    OpenPgpSignature signature;
    const OpenPgpProblem problem = ReadOpenPgpSignature(body, signature);
    if (problem != OpenPgpProblem::None) {
        result.reason = problem;
        // An unsupported version is the one reading problem that does not count as Bad.
        result.verdict = problem == OpenPgpProblem::UnsupportedVersion
                             ? OpenPgpVerdict::NotSupported
                             : OpenPgpVerdict::Bad;
        return result;
    }
    result.created = signature.created;
    if (signature.issuerFingerprint) {
        result.issuer.assign(signature.issuerFingerprint->begin(),
                             signature.issuerFingerprint->end());
    } else if (signature.issuerKeyId) {
        result.issuer.assign(signature.issuerKeyId->begin(), signature.issuerKeyId->end());
    } else {
        // The verdict keeps its default here, NotSupported.
        result.reason = OpenPgpProblem::NoIssuer;
        return result;
    }
    const std::vector<Candidate> candidates = CandidatesFor(signature, certificates);
    if (candidates.empty()) {
        result.verdict = OpenPgpVerdict::KeyNotGiven;
        return result;
    }
    // Two given keys may share a key ID: the first that makes it good, else
    // the first one's reason.
    OpenPgpSignatureResult first;
    for (size_t i = 0; i < candidates.size(); ++i) {
        // Each trial starts from a fresh copy, so nothing set for a failed candidate carries over
        // to the next.
        OpenPgpSignatureResult trial = result;
        Judge(signature, candidates[i], signedData, now, trial);
        if (trial.verdict == OpenPgpVerdict::Good) {
            return trial;
        }
        if (i == 0) {
            first = std::move(trial);
        }
    }
    return first;
}

// The signature packets' bodies, armored or binary; anything else refuses the file.
OpenPgpProblem SignaturePackets(std::string_view bytes, std::vector<std::vector<uint8_t>>& bodies) {
    std::vector<std::vector<uint8_t>> blocks;
    if (HasArmorBeginLine(bytes, SIGNATURE_LABEL)) {
        ArmoredBlocks armored = ReadArmoredBlocks(bytes, SIGNATURE_LABEL, MAX_SIGNATURE_FILE_BYTES);
        if (armored.problem != OpenPgpProblem::None) {
            return armored.problem;
        }
        blocks = std::move(armored.blocks);
    } else {
        // Without an armor line the whole input is taken as one binary block.
        blocks.emplace_back(bytes.begin(), bytes.end());
    }
    for (const std::vector<uint8_t>& block : blocks) {
        OpenPgpPacketReader reader(block, MAX_SIGNATURE_PACKET_BYTES);
        while (const auto packet = reader.Next()) {
            // Marker and padding packets are passed over. Those of a message that carries its own
            // data get a separate reason, since only detached signatures are judged here.
            if (packet->tag == TAG_SIGNATURE) {
                bodies.emplace_back(packet->body.begin(), packet->body.end());
            } else if (packet->tag == TAG_ONE_PASS_SIGNATURE || packet->tag == TAG_LITERAL_DATA) {
                return OpenPgpProblem::SignedMessage;
            } else if (packet->tag != TAG_MARKER && packet->tag != TAG_PADDING) {
                return OpenPgpProblem::UnexpectedPacket;
            }
        }
        // The loop's end alone does not tell a finished block from a broken one. Bodies gathered
        // before the fault stay in `bodies`, so the caller must test the problem first.
        if (reader.Problem() != OpenPgpProblem::None) {
            return reader.Problem();
        }
    }
    return bodies.empty() ? OpenPgpProblem::NoSignature : OpenPgpProblem::None;
}

} // namespace

OpenPgpSignatureResults VerifyOpenPgpSignatures(std::string_view signatureBytes,
                                                std::span<const uint8_t> signedData,
                                                const std::vector<OpenPgpCertificate>& certificates,
                                                int64_t now) {
    OpenPgpSignatureResults results;
    if (signatureBytes.size() > MAX_SIGNATURE_FILE_BYTES) {
        results.problem = OpenPgpProblem::FileTooLarge;
        return results;
    }
    std::vector<std::vector<uint8_t>> bodies;
    results.problem = SignaturePackets(signatureBytes, bodies);
    if (results.problem != OpenPgpProblem::None) {
        return results;
    }
    for (const std::vector<uint8_t>& body : bodies) {
        results.signatures.push_back(ResultFor(body, signedData, certificates, now));
    }
    return results;
}
