/*
 * Compresses whole 64-byte blocks into a SHA-256 state in plain C++, one after the other. The
 * state carries over from block to block, and a count of zero leaves it unchanged.
 */
#include "engine/digest/DigestKernelFunctions.h"
#include "engine/digest/Sha256Constants.h"

namespace {

inline uint32_t LoadBigEndian32(const uint8_t* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

inline uint32_t RotateRight(uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

// The functions of FIPS 180-4, 4.1.2.
inline uint32_t Ch(uint32_t x, uint32_t y, uint32_t z) {
    // Takes y's bit where x has a 1 and z's where it has a 0.
    return z ^ (x & (y ^ z));
}
inline uint32_t Maj(uint32_t x, uint32_t y, uint32_t z) {
    return (x & y) | (z & (x | y));
}
inline uint32_t BigSigma0(uint32_t x) {
    return RotateRight(x, 2) ^ RotateRight(x, 13) ^ RotateRight(x, 22);
}
inline uint32_t BigSigma1(uint32_t x) {
    return RotateRight(x, 6) ^ RotateRight(x, 11) ^ RotateRight(x, 25);
}
inline uint32_t SmallSigma0(uint32_t x) {
    return RotateRight(x, 7) ^ RotateRight(x, 18) ^ (x >> 3);
}
inline uint32_t SmallSigma1(uint32_t x) {
    return RotateRight(x, 17) ^ RotateRight(x, 19) ^ (x >> 10);
}

void Sha256Block(uint32_t state[8], const uint8_t* block) {
    // The message schedule kept as a ring of its last 16 words.
    uint32_t w[16];
    for (int t = 0; t < 16; ++t) {
        w[t] = LoadBigEndian32(block + 4 * t);
    }
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
    for (int t = 0; t < 64; ++t) {
        if (t >= 16) {
            // Adding in place works because the slot still holds word t - 16: at t = 16, w[0]
            // gains terms from w[14], w[9] and w[1].
            w[t & 15] +=
                SmallSigma1(w[(t - 2) & 15]) + w[(t - 7) & 15] + SmallSigma0(w[(t - 15) & 15]);
        }
        const uint32_t t1 = h + BigSigma1(e) + Ch(e, f, g) + SHA256_K[t] + w[t & 15];
        const uint32_t t2 = BigSigma0(a) + Maj(a, b, c);
        h = g;
        g = f;
        f = e;
        // Needs the old d, so it must run before d takes c's value; the shifts go from h down for
        // the same reason.
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // Adds the block's result to the state it started from, modulo 2^32; a to h alone would lose
    // the earlier blocks' chaining value.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}

} // namespace

void Sha256BlocksPortable(uint32_t state[8], const uint8_t* data, size_t blockCount) {
    for (size_t i = 0; i < blockCount; ++i) {
        Sha256Block(state, data + 64 * i);
    }
}
