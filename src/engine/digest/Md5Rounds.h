#pragma once
#include "engine/digest/InstructionSets.h"

#include <cstdint>

// MD5 (RFC 1321) one step at a time, so that a kernel can interleave other
// engines' work with it. MD5's speed is bounded by the chain of dependent
// operations through its 64 steps, so each round function is arranged to let
// the newest value (b) enter as late as possible: everything that depends only
// on older values, the message word and the constant is ready before b is.

inline constexpr int MD5_STEPS = 64;

inline constexpr uint32_t MD5_K[MD5_STEPS] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// Left rotation of each round's four steps.
inline constexpr int MD5_SHIFTS[4][4] = {
    {7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// The message word step i adds.
constexpr int Md5WordIndex(int i) {
    switch (i / 16) {
    case 0:
        return i;
    case 1:
        return (1 + 5 * i) % 16;
    case 2:
        return (5 + 3 * i) % 16;
    default:
        return (7 * i) % 16;
    }
}

struct Md5Registers {
    uint32_t abcd[4]; // the roles rotate: step i writes abcd[(64 - i) % 4]
    uint32_t before[4];
    uint32_t words[16];
};

TALLO_ALWAYS_INLINE void Md5BlockBegin(Md5Registers& r, const uint8_t* block) {
    for (int i = 0; i < 16; ++i) {
        const uint8_t* p = block + 4 * i;
        r.words[i] =
            uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
    }
    for (int i = 0; i < 4; ++i) {
        r.before[i] = r.abcd[i];
    }
}

template <int I> TALLO_ALWAYS_INLINE void Md5Step(Md5Registers& r) {
    uint32_t& a = r.abcd[(64 - I) % 4];
    const uint32_t b = r.abcd[(65 - I) % 4];
    const uint32_t c = r.abcd[(66 - I) % 4];
    const uint32_t d = r.abcd[(67 - I) % 4];
    a += r.words[Md5WordIndex(I)] + MD5_K[I];
    if constexpr (I < 16) {
        // F(b,c,d) = (b & c) | (~b & d): b meets one AND and one XOR.
        a += d ^ (b & (c ^ d));
    } else if constexpr (I < 32) {
        // G(b,c,d) = (b & d) | (c & ~d): the two terms never share a set bit,
        // so they can be added one after the other and only b & d waits for b.
        a += c & ~d;
        a += b & d;
    } else if constexpr (I < 48) {
        a += b ^ (c ^ d);
    } else {
        a += c ^ (b | ~d);
    }
    constexpr int s = MD5_SHIFTS[I / 16][I % 4];
    a = ((a << s) | (a >> (32 - s))) + b;
}

TALLO_ALWAYS_INLINE void Md5BlockEnd(Md5Registers& r) {
    for (int i = 0; i < 4; ++i) {
        r.abcd[i] += r.before[i];
    }
}
