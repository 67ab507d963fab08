/*
 * Gives BlockDigest what is particular to MD5: the starting state, the byte order and the kernel.
 */
#pragma once
#include "engine/digest/BlockDigest.h"

// MD5 (RFC 1321): little-endian words, 16-byte digest.
struct Md5Traits {
    static constexpr uint32_t INITIAL_STATE[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    static constexpr BlockBuffer::LengthOrder WORD_ORDER = BlockBuffer::LengthOrder::LittleEndian;
    static Md5BlocksFn Kernel(const DigestKernels& kernels) { return kernels.md5.fn; }
};

// Keeps including files from instantiating the class themselves; Md5.cpp holds the definition.
extern template class BlockDigest<Md5Traits>;
using CMD5 = BlockDigest<Md5Traits>;
