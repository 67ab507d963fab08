#pragma once
#include "checksums/OpenPgpKey.h"
#include "checksums/OpenPgpSignature.h"
#include "engine/digest/SignatureHash.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

// The hashing of what a version 4 signature covers, and the check of the
// digest with the key's algorithm.
std::optional<SignatureHashKind> HashKindOf(uint8_t algorithm);
bool IsWeakHash(uint8_t algorithm); // MD5, SHA-1, RIPEMD-160

void FeedKey(SignatureHasher& hasher, const OpenPgpKey& key);
void FeedUserId(SignatureHasher& hasher, std::string_view userId);
// Text with each line end as CR LF, as a text signature (0x01) covers it.
void FeedCanonicalText(SignatureHasher& hasher, std::span<const uint8_t> text);

// Whether `signature` verifies by `key` over what `feedSigned` gives the
// hasher, followed by the signature's own hashed part and trailer. The
// key's and the signature's algorithms must agree; a hash this reader
// lacks never verifies.
bool SignatureVerifies(const OpenPgpSignature& signature, const OpenPgpKey& key,
                       const std::function<void(SignatureHasher&)>& feedSigned);

// Whether a key of its algorithm can make signatures here, and whether a
// signature's algorithm number is the key's.
bool CanSign(const OpenPgpKey& key);
bool AlgorithmsAgree(const OpenPgpKey& key, uint8_t signatureAlgorithm);
