#pragma once
#include "checksums/OpenPgpKey.h"
#include "checksums/OpenPgpProblem.h"
#include "checksums/OpenPgpSignature.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Certificates (transferable public keys): a primary key with the
// signatures over it, its user IDs and its subkeys, each with theirs. Read
// from an armored key block, a binary key file or keyring of several
// certificates back to back, or a text holding armored key blocks among
// other text (a project's KEYS file, a copied web page).
inline constexpr size_t MAX_KEY_FILE_BYTES = 16 * 1024 * 1024;
inline constexpr size_t MAX_KEY_PACKET_BYTES = 256 * 1024;

struct OpenPgpUserId {
    std::string text; // as the packet has it (UTF-8, unchecked)
    std::vector<OpenPgpSignature> signatures;
};

struct OpenPgpSubkey {
    OpenPgpKey key;
    std::vector<OpenPgpSignature> signatures;
};

struct OpenPgpCertificate {
    OpenPgpKey primary;
    std::vector<OpenPgpSignature> keySignatures; // direct-key signatures and revocations
    std::vector<OpenPgpUserId> userIds;
    std::vector<OpenPgpSubkey> subkeys;
};

struct OpenPgpCertificates {
    std::vector<OpenPgpCertificate> certificates;
    // The first reason a part could not be read (None when all were): with
    // no certificate the key file is refused for it. A signature that cannot
    // be read (another version, say) is left out without a problem.
    OpenPgpProblem problem = OpenPgpProblem::None;
};

OpenPgpCertificates ReadOpenPgpCertificates(std::string_view bytes);

// Whether `bytes` look like an OpenPGP key rather than a minisign or
// signify one: an armored key block somewhere, or a binary public key
// packet first.
bool LooksLikeOpenPgpKey(std::string_view bytes);
