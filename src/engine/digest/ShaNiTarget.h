#pragma once
#include <immintrin.h>

#include <cstdint>

// Pieces of the SHA-extension kernels: compiled for those instructions, so
// they may run only where the processor has them, and always inlined into a
// kernel compiled for the same.
#define TALLO_SHA_NI_INLINE __attribute__((target("sha,sse4.1,ssse3"), always_inline)) inline
#define TALLO_SHA_NI_KERNEL __attribute__((target("sha,sse4.1,ssse3")))

// Sixteen message bytes, put into the engine's word order by a byte shuffle.
TALLO_SHA_NI_INLINE __m128i LoadMessageWords(const uint8_t* bytes, __m128i byteOrder) {
    return _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)), byteOrder);
}
