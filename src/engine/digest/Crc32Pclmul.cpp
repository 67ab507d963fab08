/*
 * Advances the CRC register over a buffer with 128-bit carry-less multiplication, leaving input
 * under 64 bytes and the last 0 to 15 bytes of longer input to Crc32Portable.
 */
#include "engine/digest/Crc32Folding.h"
#include "engine/digest/DigestKernelFunctions.h"

using namespace crc32fold;

// Four 128-bit lanes folded forward 512 bits per step keep the multiplier
// busy; the lanes are then folded into one and reduced to the CRC.
TALLO_PCLMUL uint32_t Crc32Pclmul(uint32_t crc, const uint8_t* data, size_t length) {
    constexpr size_t STEP = 64;
    if (length < STEP) {
        return Crc32Portable(crc, data, length);
    }
    const __m128i by512 = PairVector(FoldOver(512));
    const __m128i by128 = PairVector(FoldOver(128));
    // The register is XORed into the first four message bytes, the low 32 bits of x0, so the folds
    // carry it along with the data.
    __m128i x0 = _mm_xor_si128(Load128(data), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x1 = Load128(data + 16);
    __m128i x2 = Load128(data + 32);
    __m128i x3 = Load128(data + 48);
    // Of 150 bytes, 64 are loaded above, one step here takes 64 more, one 16-byte fold below
    // follows and 6 bytes go to Crc32Portable.
    for (data += STEP, length -= STEP; length >= STEP; data += STEP, length -= STEP) {
        x0 = _mm_xor_si128(Fold128(x0, by512), Load128(data));
        x1 = _mm_xor_si128(Fold128(x1, by512), Load128(data + 16));
        x2 = _mm_xor_si128(Fold128(x2, by512), Load128(data + 32));
        x3 = _mm_xor_si128(Fold128(x3, by512), Load128(data + 48));
    }
    __m128i x = _mm_xor_si128(Fold128(x0, by128), x1);
    x = _mm_xor_si128(Fold128(x, by128), x2);
    x = _mm_xor_si128(Fold128(x, by128), x3);
    for (; length >= 16; data += 16, length -= 16) {
        x = _mm_xor_si128(Fold128(x, by128), Load128(data));
    }
    return Crc32Portable(ReduceToCrc(x), data, length);
}
