/*
 * Advances the CRC register with 256-bit carry-less multiplication, narrowing from four registers
 * to one and then to a single 128-bit value for ReduceToCrc. Each loop leaves less than its own
 * step to the next, and Crc32Portable takes the last 0 to 15 bytes. Input under 128 bytes goes to
 * Crc32Pclmul.
 */
#include "engine/digest/Crc32Folding.h"
#include "engine/digest/DigestKernelFunctions.h"

using namespace crc32fold;

namespace {

TALLO_VPCLMUL_AVX2 TALLO_ALWAYS_INLINE __m256i Load256(const uint8_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// The multiplication stays within each 128-bit lane, so the pair must sit in both, as
// PairVector256 puts it.
TALLO_VPCLMUL_AVX2 TALLO_ALWAYS_INLINE __m256i Fold256(__m256i x, __m256i pair) {
    return _mm256_xor_si256(_mm256_clmulepi64_epi128(x, pair, 0x00),
                            _mm256_clmulepi64_epi128(x, pair, 0x11));
}

TALLO_VPCLMUL_AVX2 TALLO_ALWAYS_INLINE __m256i PairVector256(FoldPair pair) {
    return _mm256_broadcastsi128_si256(PairVector(pair));
}

} // namespace

// As the 128-bit form, with four 256-bit registers of two lanes each.
TALLO_VPCLMUL_AVX2 uint32_t Crc32VpclmulAvx2(uint32_t crc, const uint8_t* data, size_t length) {
    constexpr size_t STEP = 128;
    if (length < STEP) {
        return Crc32Pclmul(crc, data, length);
    }
    const __m256i by1024 = PairVector256(FoldOver(1024));
    const __m256i by256 = PairVector256(FoldOver(256));
    // The upper lane must be zero, which a plain cast would not promise; stray bits there would
    // alter message bytes 16 to 31.
    const __m256i crcLane = _mm256_zextsi128_si256(_mm_cvtsi32_si128(static_cast<int>(crc)));
    __m256i x0 = _mm256_xor_si256(Load256(data), crcLane);
    __m256i x1 = Load256(data + 32);
    __m256i x2 = Load256(data + 64);
    __m256i x3 = Load256(data + 96);
    for (data += STEP, length -= STEP; length >= STEP; data += STEP, length -= STEP) {
        x0 = _mm256_xor_si256(Fold256(x0, by1024), Load256(data));
        x1 = _mm256_xor_si256(Fold256(x1, by1024), Load256(data + 32));
        x2 = _mm256_xor_si256(Fold256(x2, by1024), Load256(data + 64));
        x3 = _mm256_xor_si256(Fold256(x3, by1024), Load256(data + 96));
    }
    __m256i y = _mm256_xor_si256(Fold256(x0, by256), x1);
    y = _mm256_xor_si256(Fold256(y, by256), x2);
    y = _mm256_xor_si256(Fold256(y, by256), x3);
    // Of 200 bytes, 128 are loaded above, two steps here take 64 and the last 8 go to
    // Crc32Portable.
    for (; length >= 32; data += 32, length -= 32) {
        y = _mm256_xor_si256(Fold256(y, by256), Load256(data));
    }
    const __m128i by128 = PairVector(FoldOver(128));
    // The low lane came first, so it is folded over 128 bits onto the high one.
    __m128i x =
        _mm_xor_si128(Fold128(_mm256_castsi256_si128(y), by128), _mm256_extracti128_si256(y, 1));
    for (; length >= 16; data += 16, length -= 16) {
        x = _mm_xor_si128(Fold128(x, by128), Load128(data));
    }
    return Crc32Portable(ReduceToCrc(x), data, length);
}
