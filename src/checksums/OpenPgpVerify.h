#pragma once
#include "checksums/OpenPgpCertificate.h"
#include "checksums/OpenPgpProblem.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The signatures of a detached signature file (binary or armored, one or
// several signature packets) judged over the signed bytes with the
// certificates the user gave.
inline constexpr size_t MAX_SIGNATURE_FILE_BYTES = 1024 * 1024;
inline constexpr size_t MAX_SIGNATURE_PACKET_BYTES = 64 * 1024;

enum class OpenPgpVerdict {
    Good,         // every rule holds
    Bad,          // by a given certificate (or unreadable), and a rule fails: the reason
    KeyNotGiven,  // its issuer is in no given certificate
    NotSupported, // a version this reader does not check, or no issuer named
};

struct OpenPgpSignatureResult {
    OpenPgpVerdict verdict = OpenPgpVerdict::NotSupported;
    OpenPgpProblem reason = OpenPgpProblem::None; // the first that applies; None when good
    // The issuer the signature names: its fingerprint (20 bytes), else its
    // key ID (8), else empty.
    std::vector<uint8_t> issuer;
    std::optional<uint32_t> created; // seconds since 1970 (UTC)
    // Of the given certificate the issuer was found in.
    std::optional<OpenPgpFingerprint> primaryFingerprint;
    std::optional<OpenPgpFingerprint> signingKeyFingerprint; // the primary's or a subkey's
    bool bySubkey = false;
    std::string primaryUserId;
};

struct OpenPgpSignatureResults {
    // The file could not be read (too large, not OpenPGP, compressed...):
    // then it is refused, whatever `signatures` holds.
    OpenPgpProblem problem = OpenPgpProblem::None;
    std::vector<OpenPgpSignatureResult> signatures; // one per signature packet, in order
};

// Judges each signature over `signedData` (type 0x00 over the exact bytes,
// 0x01 over them with CR LF line ends) at time `now` (seconds since 1970).
OpenPgpSignatureResults VerifyOpenPgpSignatures(std::string_view signatureBytes,
                                                std::span<const uint8_t> signedData,
                                                const std::vector<OpenPgpCertificate>& certificates,
                                                int64_t now);
