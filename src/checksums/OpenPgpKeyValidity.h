#pragma once
#include "checksums/OpenPgpCertificate.h"
#include "checksums/OpenPgpProblem.h"

#include <cstdint>
#include <string>

// Whether a certificate's key (its primary, or `subkey`) could sign at time
// `at`: not revoked, bound by the newest valid self-signature of that time,
// allowed to sign by its flags, a subkey with its back-signature, neither
// expired. The first reason that fails, or None.
struct KeyValidity {
    OpenPgpProblem problem = OpenPgpProblem::None;
    std::string primaryUserId; // of the self-signatures valid at `at`
};

KeyValidity KeyValidityAt(const OpenPgpCertificate& certificate, const OpenPgpSubkey* subkey,
                          int64_t at);
