#pragma once
#include "engine/digest/Sha256Constants.h"
#include "engine/digest/ShaNiTarget.h"

#include <immintrin.h>

#include <cstdint>

// SHA-256 with the x86 SHA extensions, as pieces a kernel can interleave with
// another engine's: each SHA256RNDS2 does two rounds on the state split as
// ABEF and CDGH, and the message schedule runs four words at a time in a ring
// of four registers.

struct Sha256Registers {
    __m128i abef;
    __m128i cdgh;
    __m128i msg[4]; // the last four groups of schedule words
    __m128i abefBefore;
    __m128i cdghBefore;
};

// From the state words a..h in memory order to ABEF and CDGH.
TALLO_SHA_NI TALLO_ALWAYS_INLINE Sha256Registers Sha256Load(const uint32_t state[8]) {
    const __m128i dcba = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state));
    const __m128i hgfe = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state + 4));
    const __m128i cdab = _mm_shuffle_epi32(dcba, 0xB1);
    const __m128i efgh = _mm_shuffle_epi32(hgfe, 0x1B);
    Sha256Registers r;
    r.abef = _mm_alignr_epi8(cdab, efgh, 8);
    r.cdgh = _mm_blend_epi16(efgh, cdab, 0xF0);
    return r;
}

TALLO_SHA_NI TALLO_ALWAYS_INLINE void Sha256Store(const Sha256Registers& r, uint32_t state[8]) {
    const __m128i feba = _mm_shuffle_epi32(r.abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(r.cdgh, 0xB1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state), _mm_blend_epi16(feba, dchg, 0xF0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state + 4), _mm_alignr_epi8(dchg, feba, 8));
}

TALLO_SHA_NI TALLO_ALWAYS_INLINE void Sha256BlockBegin(Sha256Registers& r) {
    r.abefBefore = r.abef;
    r.cdghBefore = r.cdgh;
}

// Rounds 4i to 4i+3, with the schedule work of the neighbouring groups.
template <int I>
TALLO_SHA_NI TALLO_ALWAYS_INLINE void Sha256Group(Sha256Registers& r, const uint8_t* block) {
    __m128i& w = r.msg[I % 4];
    if constexpr (I < 4) {
        w = LoadMessageWords(block + 16 * I,
                             _mm_set_epi64x(0x0c0d0e0f08090a0bLL, 0x0405060700010203LL));
    }
    __m128i wk =
        _mm_add_epi32(w, _mm_loadu_si128(reinterpret_cast<const __m128i*>(SHA256_K + 4 * I)));
    r.cdgh = _mm_sha256rnds2_epu32(r.cdgh, r.abef, wk);
    if constexpr (I >= 3 && I <= 14) {
        __m128i& next = r.msg[(I + 1) % 4];
        next = _mm_add_epi32(next, _mm_alignr_epi8(w, r.msg[(I + 3) % 4], 4));
        next = _mm_sha256msg2_epu32(next, w);
    }
    wk = _mm_shuffle_epi32(wk, 0x0E);
    r.abef = _mm_sha256rnds2_epu32(r.abef, r.cdgh, wk);
    if constexpr (I >= 1 && I <= 12) {
        r.msg[(I + 3) % 4] = _mm_sha256msg1_epu32(r.msg[(I + 3) % 4], w);
    }
}

inline constexpr int SHA256_GROUPS = 16;

TALLO_SHA_NI TALLO_ALWAYS_INLINE void Sha256BlockEnd(Sha256Registers& r) {
    r.abef = _mm_add_epi32(r.abef, r.abefBefore);
    r.cdgh = _mm_add_epi32(r.cdgh, r.cdghBefore);
}
