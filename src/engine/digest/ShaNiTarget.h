#pragma once
#include "engine/digest/InstructionSets.h"

#include <immintrin.h>

#include <cstdint>

// Sixteen message bytes, put into the engine's word order by a byte shuffle.
TALLO_SHA_NI TALLO_ALWAYS_INLINE __m128i LoadMessageWords(const uint8_t* bytes, __m128i byteOrder) {
    return _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)), byteOrder);
}
