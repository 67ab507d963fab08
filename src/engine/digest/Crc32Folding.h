#pragma once
#include "engine/digest/Crc32FoldConstants.h"
#include "engine/digest/InstructionSets.h"

#include <immintrin.h>

// 128-bit folding steps shared by the carry-less multiplication CRC-32 paths.
// A 128-bit value stands for the message bits it holds, in reflected order; the
// low 64 bits came first.

namespace crc32fold {

TALLO_PCLMUL TALLO_ALWAYS_INLINE __m128i PairVector(FoldPair pair) {
    return _mm_set_epi64x(static_cast<long long>(pair.high), static_cast<long long>(pair.low));
}

TALLO_PCLMUL TALLO_ALWAYS_INLINE __m128i Load128(const uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// x moved forward by the distance its multipliers were made for.
TALLO_PCLMUL TALLO_ALWAYS_INLINE __m128i Fold128(__m128i x, __m128i pair) {
    return _mm_xor_si128(_mm_clmulepi64_si128(x, pair, 0x00), _mm_clmulepi64_si128(x, pair, 0x11));
}

// The CRC register after the message bits that x stands for: 128 bits are
// folded to 96, then 64, and a Barrett reduction leaves the 32-bit remainder.
TALLO_PCLMUL TALLO_ALWAYS_INLINE uint32_t ReduceToCrc(__m128i x) {
    const __m128i low32 = _mm_set_epi32(0, 0, 0, -1);
    const __m128i by128 = PairVector(FoldOver(128));
    x = _mm_xor_si128(_mm_srli_si128(x, 8), _mm_clmulepi64_si128(by128, x, 0x01));
    const __m128i by64 = _mm_set_epi64x(0, static_cast<long long>(FOLD_64_TO_32));
    x = _mm_xor_si128(_mm_srli_si128(x, 4),
                      _mm_clmulepi64_si128(_mm_and_si128(x, low32), by64, 0x00));
    const __m128i barrett = _mm_set_epi64x(static_cast<long long>(BARRETT_MU),
                                           static_cast<long long>(REFLECTED_POLYNOMIAL));
    __m128i t = _mm_and_si128(_mm_clmulepi64_si128(_mm_and_si128(x, low32), barrett, 0x10), low32);
    t = _mm_clmulepi64_si128(t, barrett, 0x00);
    return static_cast<uint32_t>(_mm_extract_epi32(_mm_xor_si128(x, t), 1));
}

} // namespace crc32fold
