/*
 * Compresses whole 64-byte blocks into a SHA-256 state with the x86 SHA extensions, keeping the
 * state in registers between blocks.
 */
#include "engine/digest/DigestKernelFunctions.h"
#include "engine/digest/Sha256ShaNiRounds.h"

#include <utility>

namespace {

template <int... I>
TALLO_SHA_NI TALLO_ALWAYS_INLINE void Sha256Block(Sha256Registers& r, const uint8_t* block,
                                                  std::integer_sequence<int, I...>) {
    Sha256BlockBegin(r);
    (Sha256Group<I>(r, block), ...);
    Sha256BlockEnd(r);
}

} // namespace

TALLO_SHA_NI void Sha256BlocksShaNi(uint32_t state[8], const uint8_t* data, size_t blockCount) {
    Sha256Registers r = Sha256Load(state);
    for (size_t i = 0; i < blockCount; ++i, data += 64) {
        Sha256Block(r, data, std::make_integer_sequence<int, SHA256_GROUPS>{});
    }
    // The caller's array is written only here, after the last block, converted back to a..h order.
    Sha256Store(r, state);
}
