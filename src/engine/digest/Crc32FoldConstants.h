#pragma once
#include <cstdint>

// Constants for computing CRC-32 by carry-less multiplication. The data are
// bit-reflected, so every constant is too. Derived here rather than copied,
// so a fold over any distance gets its constants the same way.

namespace crc32fold {

inline constexpr uint64_t POLYNOMIAL = 0x104C11DB7; // P(x), normal bit order

// x^n mod P(x), normal bit order.
constexpr uint32_t XPowerModP(unsigned n) {
    uint64_t r = 1;
    for (unsigned i = 0; i < n; ++i) {
        r <<= 1;
        if (r & (uint64_t{1} << 32)) {
            r ^= POLYNOMIAL;
        }
    }
    return static_cast<uint32_t>(r);
}

constexpr uint64_t Reflect(uint64_t value, int bits) {
    uint64_t r = 0;
    for (int i = 0; i < bits; ++i) {
        r |= ((value >> i) & 1) << (bits - 1 - i);
    }
    return r;
}

// The multiplier that carries a 64-bit half n bits further along the message;
// shifted by one because the product of two reflected values is one bit short.
constexpr uint64_t Multiplier(unsigned n) {
    return Reflect(XPowerModP(n), 32) << 1;
}

// Multipliers that fold a 128-bit lane forward over `bits` bits of message:
// its first (low) half moves bits + 32, its second (high) half bits - 32.
struct FoldPair {
    uint64_t low;
    uint64_t high;
};
constexpr FoldPair FoldOver(unsigned bits) {
    return {Multiplier(bits + 32), Multiplier(bits - 32)};
}

// floor(x^64 / P(x)), the Barrett constant, before reflection.
constexpr uint64_t BarrettQuotient() {
    uint64_t remainder = 0, quotient = 0;
    for (int bit = 64; bit >= 0; --bit) {
        remainder = (remainder << 1) | (bit == 64 ? 1 : 0);
        quotient <<= 1;
        if (remainder & (uint64_t{1} << 32)) {
            remainder ^= POLYNOMIAL;
            quotient |= 1;
        }
    }
    return quotient;
}

inline constexpr uint64_t BARRETT_MU = Reflect(BarrettQuotient(), 33);
inline constexpr uint64_t REFLECTED_POLYNOMIAL = Reflect(POLYNOMIAL, 33);
inline constexpr uint64_t FOLD_64_TO_32 = Multiplier(64);

// The published constants of 128-bit folding, as a check on the derivation.
static_assert(FoldOver(512).low == 0x154442bd4 && FoldOver(512).high == 0x1c6e41596);
static_assert(FoldOver(128).low == 0x1751997d0 && FoldOver(128).high == 0x0ccaa009e);
static_assert(FOLD_64_TO_32 == 0x163cd6124);
static_assert(BARRETT_MU == 0x1F7011641 && REFLECTED_POLYNOMIAL == 0x1DB710641);

} // namespace crc32fold
