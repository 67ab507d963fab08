#pragma once
#include "checksums/SignatureSchemes.h"

#include <string_view>
#include <vector>

// OpenPGP's row: detached signatures (binary or armoured, one packet or
// several) and clearsigned lists, judged with the certificates given.
bool IsOpenPgpSignature(std::string_view text);
std::string_view ClearsignedCovered(std::string_view listBytes);
void ReadOpenPgpKeys(std::string_view text, KeySet& keys);
std::vector<ListSignature> VerifyOpenPgp(const FoundSignature& found, const KeySet& keys);
