#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The bytes of standard base64 text (RFC 4648, with its padding); nullopt
// for any other character, a wrong length or stray bits.
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text);
