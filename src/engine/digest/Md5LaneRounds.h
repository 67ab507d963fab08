#pragma once
#include "engine/digest/DigestKernels.h"
#include "engine/digest/Md5Rounds.h"

#include <cstring>
#include <utility>

// MD5 of several messages at once, one per element of a vector of 32-bit
// words, each element a whole MD5 state. Written with the compiler's generic
// vectors, so one text serves every register width; a kernel compiled for its
// instruction set inlines it. Vectors pass by reference: by value their
// layout would depend on the caller's instruction set.

template <class V> inline constexpr int LANE_COUNT = sizeof(V) / sizeof(uint32_t);

template <class V, int I> TALLO_ALWAYS_INLINE void Md5LaneStep(V (&abcd)[4], const V (&words)[16]) {
    V& a = abcd[(64 - I) % 4];
    const V& b = abcd[(65 - I) % 4];
    const V& c = abcd[(66 - I) % 4];
    const V& d = abcd[(67 - I) % 4];
    a += words[Md5WordIndex(I)] + MD5_K[I];
    if constexpr (I < 16) {
        a += d ^ (b & (c ^ d));
    } else if constexpr (I < 32) {
        a += (b & d) | (c & ~d);
    } else if constexpr (I < 48) {
        a += b ^ c ^ d;
    } else {
        a += c ^ (b | ~d);
    }
    constexpr int s = MD5_SHIFTS[I / 16][I % 4];
    a = ((a << s) | (a >> (32 - s))) + b;
}

template <class V, int... I>
TALLO_ALWAYS_INLINE void Md5LaneSteps(V (&abcd)[4], const V (&words)[16],
                                      std::integer_sequence<int, I...>) {
    (Md5LaneStep<V, I>(abcd, words), ...);
}

// Element j of one half of a transposition stage that pairs rows `span`
// apart: within each group of 2 * span elements, the low half takes span
// elements of the first row then span of the second, the high half the next.
template <int N, int SPAN, bool HIGH> constexpr int TransposePick(int j) {
    const int group = j / (2 * SPAN) * (2 * SPAN);
    const int within = j % (2 * SPAN);
    const int offset = HIGH ? SPAN : 0;
    return within < SPAN ? group + offset + within : N + group + offset + within - SPAN;
}

template <class V, int SPAN, bool HIGH, int... J>
TALLO_ALWAYS_INLINE void TransposeHalf(const V& x, const V& y, V& out,
                                       std::integer_sequence<int, J...>) {
    out = __builtin_shufflevector(x, y, TransposePick<LANE_COUNT<V>, SPAN, HIGH>(J)...);
}

template <class V, int SPAN> TALLO_ALWAYS_INLINE void TransposeStage(V (&rows)[LANE_COUNT<V>]) {
    constexpr int N = LANE_COUNT<V>;
    V out[N];
    for (int i = 0; i < N; ++i) {
        if (i % (2 * SPAN) < SPAN) {
            TransposeHalf<V, SPAN, false>(rows[i], rows[i + SPAN], out[i],
                                          std::make_integer_sequence<int, N>{});
            TransposeHalf<V, SPAN, true>(rows[i], rows[i + SPAN], out[i + SPAN],
                                         std::make_integer_sequence<int, N>{});
        }
    }
    for (int i = 0; i < N; ++i) {
        rows[i] = out[i];
    }
}

// Row l (lane l's words) becomes column l: row w then holds word w of every lane.
template <class V> TALLO_ALWAYS_INLINE void Transpose(V (&rows)[LANE_COUNT<V>]) {
    TransposeStage<V, 1>(rows);
    TransposeStage<V, 2>(rows);
    TransposeStage<V, 4>(rows);
    if constexpr (LANE_COUNT<V> == 16) {
        TransposeStage<V, 8>(rows);
    }
}

// The sixteen message words of each lane's block at `offset`, word-major.
template <class V>
TALLO_ALWAYS_INLINE void LoadLaneWords(const uint8_t* const blocks[], size_t offset,
                                       V (&words)[16]) {
    constexpr int N = LANE_COUNT<V>;
    static_assert(16 % N == 0);
    for (int part = 0; part < 16 / N; ++part) {
        V rows[N];
        for (int lane = 0; lane < N; ++lane) {
            std::memcpy(&rows[lane], blocks[lane] + offset + part * sizeof(V), sizeof(V));
        }
        Transpose<V>(rows);
        for (int w = 0; w < N; ++w) {
            words[part * N + w] = rows[w];
        }
    }
}

template <class V>
TALLO_ALWAYS_INLINE void Md5LanesBlocks(Md5LaneStates& states, const uint8_t* const blocks[],
                                        uint32_t activeLanes, size_t blockCount) {
    constexpr int N = LANE_COUNT<V>;
    static_assert(N <= MD5_MAX_LANES);
    V abcd[4];
    V before[4];
    for (int i = 0; i < 4; ++i) {
        std::memcpy(&abcd[i], states.words[i], sizeof(V));
    }
    for (size_t n = 0; n < blockCount; ++n) {
        V words[16];
        LoadLaneWords<V>(blocks, n * 64, words);
        for (int i = 0; i < 4; ++i) {
            before[i] = abcd[i];
        }
        Md5LaneSteps<V>(abcd, words, std::make_integer_sequence<int, MD5_STEPS>{});
        for (int i = 0; i < 4; ++i) {
            abcd[i] += before[i];
        }
    }
    V laneBits;
    for (int lane = 0; lane < N; ++lane) {
        laneBits[lane] = 1u << lane;
    }
    const auto active = (laneBits & activeLanes) != 0;
    for (int i = 0; i < 4; ++i) {
        std::memcpy(&before[i], states.words[i], sizeof(V));
        abcd[i] = active ? abcd[i] : before[i];
        std::memcpy(states.words[i], &abcd[i], sizeof(V));
    }
}
