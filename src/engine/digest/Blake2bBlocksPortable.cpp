#include "engine/digest/Blake2bConstants.h"
#include "engine/digest/DigestKernelFunctions.h"

#include <cstring>

namespace {

inline uint64_t RotateRight(uint64_t x, int n) {
    return (x >> n) | (x << (64 - n));
}

// A message word, little-endian as on x86, read where it lies: a copy of the
// block would cost the registers that the working vector needs.
inline uint64_t Word(const uint8_t* block, int i) {
    uint64_t word;
    std::memcpy(&word, block + 8 * i, sizeof word);
    return word;
}

// Half of the mixing function G of RFC 7693, 3.1: the steps with one message
// word and one pair of rotations. The word is added first, off the chain of
// dependent steps through b.
template <int R1, int R2>
inline void HalfMix(uint64_t& a, uint64_t& b, uint64_t& c, uint64_t& d, uint64_t word) {
    a = (a + word) + b;
    d = RotateRight(d ^ a, R1);
    c = c + d;
    b = RotateRight(b ^ c, R2);
}

// The working vector in sixteen named words, which the compiler keeps in
// registers better than an array.
struct WorkingVector {
    uint64_t v0, v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12, v13, v14, v15;
};

// A round: G on the four columns, then on the four diagonals, each four in
// halves, so that their independent chains interleave.
inline void Round(WorkingVector& w, const uint8_t* block, const uint8_t (&s)[16]) {
    HalfMix<32, 24>(w.v0, w.v4, w.v8, w.v12, Word(block, s[0]));
    HalfMix<32, 24>(w.v1, w.v5, w.v9, w.v13, Word(block, s[2]));
    HalfMix<32, 24>(w.v2, w.v6, w.v10, w.v14, Word(block, s[4]));
    HalfMix<32, 24>(w.v3, w.v7, w.v11, w.v15, Word(block, s[6]));
    HalfMix<16, 63>(w.v0, w.v4, w.v8, w.v12, Word(block, s[1]));
    HalfMix<16, 63>(w.v1, w.v5, w.v9, w.v13, Word(block, s[3]));
    HalfMix<16, 63>(w.v2, w.v6, w.v10, w.v14, Word(block, s[5]));
    HalfMix<16, 63>(w.v3, w.v7, w.v11, w.v15, Word(block, s[7]));
    HalfMix<32, 24>(w.v0, w.v5, w.v10, w.v15, Word(block, s[8]));
    HalfMix<32, 24>(w.v1, w.v6, w.v11, w.v12, Word(block, s[10]));
    HalfMix<32, 24>(w.v2, w.v7, w.v8, w.v13, Word(block, s[12]));
    HalfMix<32, 24>(w.v3, w.v4, w.v9, w.v14, Word(block, s[14]));
    HalfMix<16, 63>(w.v0, w.v5, w.v10, w.v15, Word(block, s[9]));
    HalfMix<16, 63>(w.v1, w.v6, w.v11, w.v12, Word(block, s[11]));
    HalfMix<16, 63>(w.v2, w.v7, w.v8, w.v13, Word(block, s[13]));
    HalfMix<16, 63>(w.v3, w.v4, w.v9, w.v14, Word(block, s[15]));
}

inline void Compress(uint64_t h[8], const uint8_t* block, uint64_t counter, uint64_t lastFlag) {
    // The counter's high word stays zero: no file reaches 2^64 bytes.
    const uint64_t counterWord = BLAKE2B_IV[4] ^ counter;
    const uint64_t flagWord = BLAKE2B_IV[6] ^ lastFlag;
    WorkingVector w{h[0],          h[1],          h[2],          h[3],
                    h[4],          h[5],          h[6],          h[7],
                    BLAKE2B_IV[0], BLAKE2B_IV[1], BLAKE2B_IV[2], BLAKE2B_IV[3],
                    counterWord,   BLAKE2B_IV[5], flagWord,      BLAKE2B_IV[7]};
    // Unrolled, so that every message word index is a constant.
#pragma GCC unroll 12
    for (const uint8_t(&s)[16] : BLAKE2B_SIGMA) {
        Round(w, block, s);
    }
    h[0] ^= w.v0 ^ w.v8;
    h[1] ^= w.v1 ^ w.v9;
    h[2] ^= w.v2 ^ w.v10;
    h[3] ^= w.v3 ^ w.v11;
    h[4] ^= w.v4 ^ w.v12;
    h[5] ^= w.v5 ^ w.v13;
    h[6] ^= w.v6 ^ w.v14;
    h[7] ^= w.v7 ^ w.v15;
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
