#pragma once
#include "checksums/ListSignature.h"

#include <string>
#include <vector>

// What a check report says of a signature, in the interface's language:
// "Signature (minisign, SHA256SUMS.minisig): good, key C8D2E7027564CFA3.",
// and on a line of its own "Trusted comment: ...". Never more than what was
// checked. The lines without their ends.
std::vector<std::u16string> ListSignatureLines(const ListSignature& signature);
