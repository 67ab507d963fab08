#pragma once
#include <array>
#include <cstdint>
#include <span>

// Ed25519 from libgcrypt, for the signatures of lists.
using Ed25519Key = std::array<uint8_t, 32>;
using Ed25519Signature = std::array<uint8_t, 64>;

// Whether `signature` is the key's signature of `message` (pure Ed25519).
bool VerifyEd25519(const Ed25519Key& key, const Ed25519Signature& signature,
                   std::span<const uint8_t> message);
