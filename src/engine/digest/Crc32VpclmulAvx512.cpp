/*
 * Advances the CRC register with 512-bit carry-less multiplication. Four registers are folded into
 * one, FoldLanes brings its four lanes down to 128 bits, and ReduceToCrc makes a register of them,
 * with which Crc32Portable finishes the last 0 to 15 bytes. The fold distance at each stage equals
 * the width of data that stage steps over.
 */
#include "engine/digest/Crc32Folding.h"
#include "engine/digest/DigestKernelFunctions.h"

using namespace crc32fold;

namespace {

TALLO_VPCLMUL_AVX512 TALLO_ALWAYS_INLINE __m512i Load512(const uint8_t* p) {
    return _mm512_loadu_si512(p);
}

// x folded forward, with the next data mixed in by one three-way XOR.
TALLO_VPCLMUL_AVX512 TALLO_ALWAYS_INLINE __m512i Fold512Xor(__m512i x, __m512i pair, __m512i next) {
    // 0x96 has bits 1, 2, 4 and 7 set, the indices with an odd number of ones, which is the truth
    // table of a XOR of three inputs.
    return _mm512_ternarylogic_epi64(_mm512_clmulepi64_epi128(x, pair, 0x00),
                                     _mm512_clmulepi64_epi128(x, pair, 0x11), next, 0x96);
}

TALLO_VPCLMUL_AVX512 TALLO_ALWAYS_INLINE __m512i PairVector512(FoldPair pair) {
    const auto low = static_cast<long long>(pair.low);
    const auto high = static_cast<long long>(pair.high);
    // The arguments run from the highest element down, so low lands in the low half of each
    // 128-bit lane, where the 0x00 multiplication takes it.
    return _mm512_set_epi64(high, low, high, low, high, low, high, low);
}

// The four lanes of x folded into one, each over its distance from the last.
// (The zero-masked extracts spare an undefined pass-through operand.)
TALLO_VPCLMUL_AVX512 TALLO_ALWAYS_INLINE __m128i FoldLanes(__m512i x) {
    // Lane 3 holds the latest bytes and stays where it is; lane 0 lies 48 bytes before it, hence
    // the 384 bits below.
    __m128i y = _mm512_maskz_extracti32x4_epi32(0xF, x, 3);
    y = _mm_xor_si128(
        y, Fold128(_mm512_maskz_extracti32x4_epi32(0xF, x, 2), PairVector(FoldOver(128))));
    y = _mm_xor_si128(
        y, Fold128(_mm512_maskz_extracti32x4_epi32(0xF, x, 1), PairVector(FoldOver(256))));
    return _mm_xor_si128(
        y, Fold128(_mm512_maskz_extracti32x4_epi32(0xF, x, 0), PairVector(FoldOver(384))));
}

} // namespace

// As the 128-bit form, with four 512-bit registers of four lanes each.
TALLO_VPCLMUL_AVX512 uint32_t Crc32VpclmulAvx512(uint32_t crc, const uint8_t* data, size_t length) {
    constexpr size_t STEP = 256;
    if (length < STEP) {
        // RunsVpclmulAvx512 asks for what Crc32Pclmul needs but not for AVX2, so short input goes
        // there and not to the AVX2 path.
        return Crc32Pclmul(crc, data, length);
    }
    const __m512i by2048 = PairVector512(FoldOver(2048));
    const __m512i by512 = PairVector512(FoldOver(512));
    const __m512i crcLane = _mm512_zextsi128_si512(_mm_cvtsi32_si128(static_cast<int>(crc)));
    __m512i x0 = _mm512_xor_si512(Load512(data), crcLane);
    __m512i x1 = Load512(data + 64);
    __m512i x2 = Load512(data + 128);
    __m512i x3 = Load512(data + 192);
    // Of 420 bytes, 256 are loaded above and 164 are too few for a step here; two 64-byte folds,
    // two 16-byte folds and 4 bytes in Crc32Portable follow.
    for (data += STEP, length -= STEP; length >= STEP; data += STEP, length -= STEP) {
        x0 = Fold512Xor(x0, by2048, Load512(data));
        x1 = Fold512Xor(x1, by2048, Load512(data + 64));
        x2 = Fold512Xor(x2, by2048, Load512(data + 128));
        x3 = Fold512Xor(x3, by2048, Load512(data + 192));
    }
    __m512i y = Fold512Xor(x0, by512, x1);
    y = Fold512Xor(y, by512, x2);
    y = Fold512Xor(y, by512, x3);
    for (; length >= 64; data += 64, length -= 64) {
        y = Fold512Xor(y, by512, Load512(data));
    }
    __m128i x = FoldLanes(y);
    const __m128i by128 = PairVector(FoldOver(128));
    for (; length >= 16; data += 16, length -= 16) {
        x = _mm_xor_si128(Fold128(x, by128), Load128(data));
    }
    return Crc32Portable(ReduceToCrc(x), data, length);
}
