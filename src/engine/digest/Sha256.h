/*
 * Supplies BlockDigest with what is particular to SHA-256: the starting state, the word order and
 * the block kernel taken from a DigestKernels table.
 */
#pragma once
#include "engine/digest/BlockDigest.h"

// SHA-256 (FIPS 180-4): big-endian words, 32-byte digest.
struct Sha256Traits {
    static constexpr uint32_t INITIAL_STATE[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                                  0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    static constexpr BlockBuffer::LengthOrder WORD_ORDER = BlockBuffer::LengthOrder::BigEndian;
    static Sha256BlocksFn Kernel(const DigestKernels& kernels) { return kernels.sha256.fn; }
};

// Stops includers from instantiating the template implicitly, so Sha256.cpp must be linked in.
extern template class BlockDigest<Sha256Traits>;
using CSHA256 = BlockDigest<Sha256Traits>;
