#pragma once
#include "checksums/SignatureSchemes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// signify and minisign: Ed25519 keys and signatures in base64 lines, each
// text opened by an untrusted comment line.
constexpr std::string_view UNTRUSTED_COMMENT = "untrusted comment: ";

// A signature line: "Ed" (the message signed) or "ED" (its BLAKE2b-512
// signed, minisign's prehashed form), the key number and the signature.
struct SignatureLine {
    bool prehashed = false;
    std::array<uint8_t, 8> number{};
    Ed25519Signature signature{};
};
std::optional<SignatureLine> ParseSignatureLine(std::string_view line);

// The rows' code.
bool IsSignifySignature(std::string_view text);
bool IsMinisignSignature(std::string_view text);
std::string_view SignifyCovered(std::string_view listBytes);
void ReadEd25519Keys(std::string_view text, KeySet& keys);
std::vector<ListSignature> VerifySignify(const FoundSignature& found, const KeySet& keys);
std::vector<ListSignature> VerifyMinisign(const FoundSignature& found, const KeySet& keys);
