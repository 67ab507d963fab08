#pragma once
#include "engine/digest/DigestKernels.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

struct DigestTexts {
    std::string md5, sha1, sha256, crc32;
    bool operator==(const DigestTexts&) const = default;
};
std::ostream& operator<<(std::ostream& out, const DigestTexts& texts);

// The four digests of data from engines fed the given pieces in order (their
// lengths add up to data.size(); no pieces means one update).
DigestTexts EngineDigests(const std::vector<uint8_t>& data, const std::vector<size_t>& pieces = {});

std::vector<uint8_t> RandomBytes(size_t count, std::mt19937& rng);

// Random piece lengths adding up to total, with empty pieces among them.
std::vector<size_t> RandomPieces(size_t total, std::mt19937& rng);

// A GoogleTest parameter name for a kernel set ("sha-ni+pclmul" -> "sha_ni_pclmul").
std::string KernelsTestName(const DigestKernels& kernels);
