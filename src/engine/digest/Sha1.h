/*
 * Supplies BlockDigest with what is particular to SHA-1: the starting state, the word order and
 * the block kernel taken from a DigestKernels table.
 */
#pragma once
#include "engine/digest/BlockDigest.h"

// SHA-1 (FIPS 180-4): big-endian words, 20-byte digest.
struct Sha1Traits {
    static constexpr uint32_t INITIAL_STATE[5] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476,
                                                  0xc3d2e1f0};
    static constexpr BlockBuffer::LengthOrder WORD_ORDER = BlockBuffer::LengthOrder::BigEndian;
    static Sha1BlocksFn Kernel(const DigestKernels& kernels) { return kernels.sha1.fn; }
};

// Stops includers from instantiating the template implicitly, so Sha1.cpp must be linked in.
extern template class BlockDigest<Sha1Traits>;
using CSHA1 = BlockDigest<Sha1Traits>;
