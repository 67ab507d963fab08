#pragma once
#include "engine/digest/ShaNiTarget.h"

#include <immintrin.h>

#include <cstdint>

// SHA-1 with the x86 SHA extensions, as pieces a kernel can interleave with
// another engine's: each SHA1RNDS4 does four rounds, and the message schedule
// runs four words at a time in a ring of four registers.

struct Sha1Registers {
    __m128i abcd;
    __m128i e[2];   // alternate: one feeds the rounds while the other is formed
    __m128i msg[4]; // the last four groups of schedule words
    __m128i abcdBefore;
    __m128i eBefore; // E of the block before, in the top lane
};

TALLO_SHA_NI TALLO_ALWAYS_INLINE Sha1Registers Sha1Load(const uint32_t state[5]) {
    Sha1Registers r;
    r.abcd = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(state)), 0x1B);
    r.eBefore = _mm_set_epi32(static_cast<int>(state[4]), 0, 0, 0);
    return r;
}

TALLO_SHA_NI TALLO_ALWAYS_INLINE void Sha1Store(const Sha1Registers& r, uint32_t state[5]) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state), _mm_shuffle_epi32(r.abcd, 0x1B));
    state[4] = static_cast<uint32_t>(_mm_extract_epi32(r.eBefore, 3));
}

TALLO_SHA_NI TALLO_ALWAYS_INLINE void Sha1BlockBegin(Sha1Registers& r) {
    r.abcdBefore = r.abcd;
    r.e[0] = r.eBefore;
}

// Rounds 4i to 4i+3, with the schedule work of the neighbouring groups.
template <int I>
TALLO_SHA_NI TALLO_ALWAYS_INLINE void Sha1Group(Sha1Registers& r, const uint8_t* block) {
    __m128i& w = r.msg[I % 4];
    if constexpr (I < 4) {
        w = LoadMessageWords(block + 16 * I,
                             _mm_set_epi64x(0x0001020304050607LL, 0x08090a0b0c0d0e0fLL));
    }
    if constexpr (I == 0) {
        r.e[0] = _mm_add_epi32(r.e[0], w);
    } else {
        r.e[I % 2] = _mm_sha1nexte_epu32(r.e[I % 2], w);
    }
    r.e[(I + 1) % 2] = r.abcd;
    if constexpr (I >= 3 && I <= 18) {
        r.msg[(I + 1) % 4] = _mm_sha1msg2_epu32(r.msg[(I + 1) % 4], w);
    }
    r.abcd = _mm_sha1rnds4_epu32(r.abcd, r.e[I % 2], I / 5);
    if constexpr (I >= 1 && I <= 16) {
        r.msg[(I + 3) % 4] = _mm_sha1msg1_epu32(r.msg[(I + 3) % 4], w);
    }
    if constexpr (I >= 2 && I <= 17) {
        r.msg[(I + 2) % 4] = _mm_xor_si128(r.msg[(I + 2) % 4], w);
    }
}

inline constexpr int SHA1_GROUPS = 20;

TALLO_SHA_NI TALLO_ALWAYS_INLINE void Sha1BlockEnd(Sha1Registers& r) {
    r.eBefore = _mm_sha1nexte_epu32(r.e[0], r.eBefore);
    r.abcd = _mm_add_epi32(r.abcd, r.abcdBefore);
}
