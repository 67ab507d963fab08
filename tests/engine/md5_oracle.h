#pragma once
#include <cstdint>
#include <string>
#include <vector>

// MD5 of data in upper-case hexadecimal from an implementation outside the
// engines under test: OpenSSL natively, the portable engine (itself checked
// against RFC 1321's vectors) where OpenSSL is not at hand.
std::string OracleMd5(const std::vector<uint8_t>& data);
