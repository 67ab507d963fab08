/*
 * Compresses whole 64-byte blocks into a SHA-1 state in plain C++, without special processor
 * instructions. Each block starts from the state the one before left, so blocks must come in
 * message order; padding is the caller's work.
 */
#include "engine/digest/DigestKernelFunctions.h"

namespace {

inline uint32_t LoadBigEndian32(const uint8_t* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

// n must be 1 to 31: at 0 the right shift would be by 32, which is undefined.
inline uint32_t RotateLeft(uint32_t x, int n) {
    return (x << n) | (x >> (32 - n));
}

// f_t and K_t of FIPS 180-4, 4.1.1 and 4.2.1.
inline uint32_t RoundFunction(int t, uint32_t b, uint32_t c, uint32_t d) {
    if (t < 20) {
        return (d ^ (b & (c ^ d))) + 0x5a827999;
    }
    if (t < 40) {
        return (b ^ c ^ d) + 0x6ed9eba1;
    }
    if (t < 60) {
        return ((b & c) | (d & (b | c))) + 0x8f1bbcdc;
    }
    return (b ^ c ^ d) + 0xca62c1d6;
}

void Sha1Block(uint32_t state[5], const uint8_t* block) {
    // The message schedule kept as a ring of its last 16 words.
    uint32_t w[16];
    for (int t = 0; t < 16; ++t) {
        w[t] = LoadBigEndian32(block + 4 * t);
    }
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
    for (int t = 0; t < 80; ++t) {
        if (t >= 16) {
            // The slot still holds word t - 16 when it is read: at t = 16, w[0] is rebuilt from
            // w[13], w[8], w[2] and itself.
            w[t & 15] =
                RotateLeft(w[(t - 3) & 15] ^ w[(t - 8) & 15] ^ w[(t - 14) & 15] ^ w[t & 15], 1);
        }
        const uint32_t temp = RotateLeft(a, 5) + RoundFunction(t, b, c, d) + e + w[t & 15];
        e = d;
        d = c;
        c = RotateLeft(b, 30);
        b = a;
        a = temp;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
}

} // namespace

void Sha1BlocksPortable(uint32_t state[5], const uint8_t* data, size_t blockCount) {
    for (size_t i = 0; i < blockCount; ++i) {
        Sha1Block(state, data + 64 * i);
    }
}
