#pragma once
#include <cstdint>
#include <span>
#include <string>

// A fingerprint or key ID as people compare it with a publisher's page:
// upper-case hexadecimal in groups of four digits, one blank between groups.
std::string OpenPgpFingerprintText(std::span<const uint8_t> bytes);
