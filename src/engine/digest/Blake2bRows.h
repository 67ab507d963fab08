#pragma once
#include "engine/digest/Blake2bConstants.h"
#include "engine/digest/InstructionSets.h"

#include <immintrin.h>

#include <cstdint>
#include <cstring>

// The pieces of the 256-bit BLAKE2b paths that do not rotate: the working
// vector as four rows of four words, one column per lane, and the message
// words each half round adds. The AVX-512 path, a superset, inlines them too.

namespace blake2b {

struct Rows {
    __m256i a, b, c, d;
};

TALLO_AVX2 TALLO_ALWAYS_INLINE __m256i Load256(const void* p) {
    return _mm256_loadu_si256(static_cast<const __m256i*>(p));
}

TALLO_AVX2 TALLO_ALWAYS_INLINE Rows StartRows(__m256i low, __m256i high, uint64_t counter,
                                              uint64_t lastFlag) {
    const __m256i extra =
        _mm256_set_epi64x(0, static_cast<long long>(lastFlag), 0, static_cast<long long>(counter));
    return {low, high, Load256(BLAKE2B_IV), _mm256_xor_si256(Load256(BLAKE2B_IV + 4), extra)};
}

// The message words of a round for its four lanes, in the order the rows
// stand: the column step's first and second words, then the diagonal step's.
struct RoundWords {
    __m256i column1, column2, diagonal1, diagonal2;
};

TALLO_AVX2 TALLO_ALWAYS_INLINE __m256i Words(const uint64_t m[16], int w0, int w1, int w2, int w3) {
    return _mm256_set_epi64x(static_cast<long long>(m[w3]), static_cast<long long>(m[w2]),
                             static_cast<long long>(m[w1]), static_cast<long long>(m[w0]));
}

// In the diagonal step lane j holds b's column j, so lane 0 mixes the fourth
// diagonal (RFC 7693's v[3], v[4], v[9], v[14]).
TALLO_AVX2 TALLO_ALWAYS_INLINE RoundWords WordsOfRound(const uint64_t m[16], const uint8_t s[16]) {
    return {Words(m, s[0], s[2], s[4], s[6]), Words(m, s[1], s[3], s[5], s[7]),
            Words(m, s[14], s[8], s[10], s[12]), Words(m, s[15], s[9], s[11], s[13])};
}

// Rows a, c and d move so that each lane holds a diagonal; b stays, so the
// last result of a half round goes on without waiting for a lane shuffle.
TALLO_AVX2 TALLO_ALWAYS_INLINE void ToDiagonals(Rows& r) {
    r.a = _mm256_permute4x64_epi64(r.a, _MM_SHUFFLE(2, 1, 0, 3));
    r.c = _mm256_permute4x64_epi64(r.c, _MM_SHUFFLE(0, 3, 2, 1));
    r.d = _mm256_permute4x64_epi64(r.d, _MM_SHUFFLE(1, 0, 3, 2));
}

TALLO_AVX2 TALLO_ALWAYS_INLINE void ToColumns(Rows& r) {
    r.a = _mm256_permute4x64_epi64(r.a, _MM_SHUFFLE(0, 3, 2, 1));
    r.c = _mm256_permute4x64_epi64(r.c, _MM_SHUFFLE(2, 1, 0, 3));
    r.d = _mm256_permute4x64_epi64(r.d, _MM_SHUFFLE(1, 0, 3, 2));
}

// a + message + b, with the message added first, off the chain through b.
TALLO_AVX2 TALLO_ALWAYS_INLINE __m256i AddWords(__m256i a, __m256i words, __m256i b) {
    return _mm256_add_epi64(_mm256_add_epi64(a, words), b);
}

TALLO_AVX2 TALLO_ALWAYS_INLINE void LoadMessage(uint64_t m[16], const uint8_t* block) {
    std::memcpy(m, block, 16 * sizeof(uint64_t)); // little-endian words, as on x86
}

} // namespace blake2b
