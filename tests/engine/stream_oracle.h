#pragma once
#include "engine/digest/MultiStreamDigests.h"

#include <cstdint>
#include <vector>

// MD5, SHA-1 and SHA-256 of data in upper-case hexadecimal from an
// implementation outside the engines under test: OpenSSL natively, the
// portable engines (themselves checked against published vectors) where
// OpenSSL is not at hand.
StreamTexts OracleTexts(const std::vector<uint8_t>& data);
