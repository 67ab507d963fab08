/*
 * Compresses a run of 128-byte BLAKE2b blocks into the eight-word state with AVX2, one column of
 * the working vector per 64-bit lane. For each block the message words are loaded, the rows are
 * started from the state and the counter, and twelve rounds mix columns, then diagonals, before
 * the rows are folded back into the state.
 */
#include "engine/digest/Blake2bRows.h"
#include "engine/digest/DigestKernelFunctions.h"

using namespace blake2b;

namespace {

// Rotations by whole bytes are byte shuffles; by 63, two shifts.
TALLO_AVX2 TALLO_ALWAYS_INLINE __m256i Rotate32(__m256i x) {
    return _mm256_shuffle_epi32(x, _MM_SHUFFLE(2, 3, 0, 1));
}
TALLO_AVX2 TALLO_ALWAYS_INLINE __m256i Rotate24(__m256i x) {
    // The shuffle works within each 128-bit half, so the sixteen indices are given twice. Result
    // byte 0 takes source byte 3, a right rotation by 24 bits.
    const __m256i order = _mm256_setr_epi8(3, 4, 5, 6, 7, 0, 1, 2, 11, 12, 13, 14, 15, 8, 9, 10, 3,
                                           4, 5, 6, 7, 0, 1, 2, 11, 12, 13, 14, 15, 8, 9, 10);
    return _mm256_shuffle_epi8(x, order);
}
TALLO_AVX2 TALLO_ALWAYS_INLINE __m256i Rotate16(__m256i x) {
    const __m256i order = _mm256_setr_epi8(2, 3, 4, 5, 6, 7, 0, 1, 10, 11, 12, 13, 14, 15, 8, 9, 2,
                                           3, 4, 5, 6, 7, 0, 1, 10, 11, 12, 13, 14, 15, 8, 9);
    return _mm256_shuffle_epi8(x, order);
}
TALLO_AVX2 TALLO_ALWAYS_INLINE __m256i Rotate63(__m256i x) {
    // Rotating right by 63 is rotating left by 1, and x + x is the left shift: 0x8000000000000001
    // gives 1 | 2 = 3.
    return _mm256_or_si256(_mm256_srli_epi64(x, 63), _mm256_add_epi64(x, x));
}

// G of RFC 7693 on the four lanes at once.
TALLO_AVX2 TALLO_ALWAYS_INLINE void Mix(Rows& r, __m256i x, __m256i y) {
    r.a = AddWords(r.a, x, r.b);
    r.d = Rotate32(_mm256_xor_si256(r.d, r.a));
    r.c = _mm256_add_epi64(r.c, r.d);
    r.b = Rotate24(_mm256_xor_si256(r.b, r.c));
    r.a = AddWords(r.a, y, r.b);
    r.d = Rotate16(_mm256_xor_si256(r.d, r.a));
    r.c = _mm256_add_epi64(r.c, r.d);
    r.b = Rotate63(_mm256_xor_si256(r.b, r.c));
}

} // namespace

TALLO_AVX2 void Blake2bBlocksAvx2(uint64_t state[8], const uint8_t* blocks, size_t blockCount,
                                  uint64_t counter, bool last) {
    __m256i low = Load256(state);
    __m256i high = Load256(state + 4);
    for (size_t i = 0; i < blockCount; ++i, counter += BLAKE2B_BLOCK_SIZE) {
        uint64_t m[16];
        LoadMessage(m, blocks + i * BLAKE2B_BLOCK_SIZE);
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
        // The rows must be back in column order here, as the last ToColumns leaves them, or words
        // would be folded into the wrong state lanes.
        low = _mm256_xor_si256(low, _mm256_xor_si256(r.a, r.c));
        high = _mm256_xor_si256(high, _mm256_xor_si256(r.b, r.d));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(state), low);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(state + 4), high);
}
