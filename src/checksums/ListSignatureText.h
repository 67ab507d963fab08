#pragma once
#include "checksums/ListSignature.h"

#include <string>

// What a check report says of a signature, in the interface's language:
// "Signature (minisign, SHA256SUMS.minisig): good, key C8D2E7027564CFA3.
// Trusted comment: ...". Never more than what was checked.
std::u16string ListSignatureText(const ListSignature& signature);
