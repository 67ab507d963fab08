#pragma once
#include "checksums/SignatureSchemes.h"

#include <string_view>

// OpenPGP's row: its signatures are told by their armour or their packets,
// and not yet verified.
bool IsOpenPgpSignature(std::string_view text);
std::string_view ClearsignedCovered(std::string_view listBytes);
ListSignature VerifyOpenPgp(const FoundSignature& found, const KeySet& keys);
