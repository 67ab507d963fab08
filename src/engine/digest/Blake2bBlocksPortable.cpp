#include "engine/digest/Blake2bConstants.h"
#include "engine/digest/DigestKernelFunctions.h"

#include <cstring>

namespace {

inline uint64_t RotateRight(uint64_t x, int n) {
    return (x >> n) | (x << (64 - n));
}

// The mixing function G of RFC 7693, 3.1, on four words of the working vector.
// The message word is added first, off the chain of dependent steps through b.
inline void Mix(uint64_t v[16], int a, int b, int c, int d, uint64_t x, uint64_t y) {
    v[a] = (v[a] + x) + v[b];
    v[d] = RotateRight(v[d] ^ v[a], 32);
    v[c] = v[c] + v[d];
    v[b] = RotateRight(v[b] ^ v[c], 24);
    v[a] = (v[a] + y) + v[b];
    v[d] = RotateRight(v[d] ^ v[a], 16);
    v[c] = v[c] + v[d];
    v[b] = RotateRight(v[b] ^ v[c], 63);
}

void Compress(uint64_t state[8], const uint8_t* block, uint64_t counter, uint64_t lastFlag) {
    uint64_t m[16];
    std::memcpy(m, block, sizeof m); // the words are little-endian, as on x86
    uint64_t v[16];
    for (int i = 0; i < 8; ++i) {
        v[i] = state[i];
        v[i + 8] = BLAKE2B_IV[i];
    }
    v[12] ^= counter; // the counter's high word stays zero: no file reaches 2^64 bytes
    v[14] ^= lastFlag;
    // Unrolled, so that every message word index is a constant.
#pragma GCC unroll 12
    for (const uint8_t(&s)[16] : BLAKE2B_SIGMA) {
        Mix(v, 0, 4, 8, 12, m[s[0]], m[s[1]]);
        Mix(v, 1, 5, 9, 13, m[s[2]], m[s[3]]);
        Mix(v, 2, 6, 10, 14, m[s[4]], m[s[5]]);
        Mix(v, 3, 7, 11, 15, m[s[6]], m[s[7]]);
        Mix(v, 0, 5, 10, 15, m[s[8]], m[s[9]]);
        Mix(v, 1, 6, 11, 12, m[s[10]], m[s[11]]);
        Mix(v, 2, 7, 8, 13, m[s[12]], m[s[13]]);
        Mix(v, 3, 4, 9, 14, m[s[14]], m[s[15]]);
    }
    for (int i = 0; i < 8; ++i) {
        state[i] ^= v[i] ^ v[i + 8];
    }
}

} // namespace

void Blake2bBlocksPortable(uint64_t state[8], const uint8_t* blocks, size_t blockCount,
                           uint64_t counter, bool last) {
    for (size_t i = 0; i < blockCount; ++i, counter += BLAKE2B_BLOCK_SIZE) {
        const bool lastBlock = last && i + 1 == blockCount;
        Compress(state, blocks + i * BLAKE2B_BLOCK_SIZE, counter,
                 lastBlock ? BLAKE2B_LAST_BLOCK : 0);
    }
}
