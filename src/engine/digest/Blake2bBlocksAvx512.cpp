/*
 * Compresses a run of 128-byte BLAKE2b blocks on 256-bit rows, with the AVX-512 rotate instruction
 * for 256-bit vectors in place of shuffles and shifts. The state stays in two registers from block
 * to block and is written back once, after the loop.
 */
#include "engine/digest/Blake2bRows.h"
#include "engine/digest/DigestKernelFunctions.h"

using namespace blake2b;

namespace {

// G of RFC 7693 on the four lanes at once; AVX-512 rotates in one step.
TALLO_AVX512 TALLO_ALWAYS_INLINE void Mix(Rows& r, __m256i x, __m256i y) {
    r.a = AddWords(r.a, x, r.b);
    r.d = _mm256_ror_epi64(_mm256_xor_si256(r.d, r.a), 32);
    r.c = _mm256_add_epi64(r.c, r.d);
    r.b = _mm256_ror_epi64(_mm256_xor_si256(r.b, r.c), 24);
    r.a = AddWords(r.a, y, r.b);
    r.d = _mm256_ror_epi64(_mm256_xor_si256(r.d, r.a), 16);
    r.c = _mm256_add_epi64(r.c, r.d);
    r.b = _mm256_ror_epi64(_mm256_xor_si256(r.b, r.c), 63);
}

} // namespace

TALLO_AVX512 void Blake2bBlocksAvx512(uint64_t state[8], const uint8_t* blocks, size_t blockCount,
                                      uint64_t counter, bool last) {
    __m256i low = Load256(state);
    __m256i high = Load256(state + 4);
    // The counter passed in already includes the first block, so it rises only between blocks: 128
    // for the first of a message, 256 for the second.
    for (size_t i = 0; i < blockCount; ++i, counter += BLAKE2B_BLOCK_SIZE) {
        uint64_t m[16];
        LoadMessage(m, blocks + i * BLAKE2B_BLOCK_SIZE);
        // With last set and three blocks, only i = 2 gets the flag; the others start their rows
        // with 0.
        const bool lastBlock = last && i + 1 == blockCount;
        Rows r = StartRows(low, high, counter, lastBlock ? BLAKE2B_LAST_BLOCK : 0);
        // Unrolled, so that every message word index is a constant.
#pragma GCC unroll 12
        for (const uint8_t(&s)[16] : BLAKE2B_SIGMA) {
            const RoundWords words = WordsOfRound(m, s);
            Mix(r, words.column1, words.column2);
            ToDiagonals(r);
            Mix(r, words.diagonal1, words.diagonal2);
            ToColumns(r);
        }
        low = _mm256_xor_si256(low, _mm256_xor_si256(r.a, r.c));
        high = _mm256_xor_si256(high, _mm256_xor_si256(r.b, r.d));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(state), low);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(state + 4), high);
}
