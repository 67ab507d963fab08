/*
 * Compresses whole 64-byte blocks into a SHA-1 state with the x86 SHA extensions, keeping the
 * state in registers between blocks.
 */
#include "engine/digest/DigestKernelFunctions.h"
#include "engine/digest/Sha1ShaNiRounds.h"

#include <utility>

namespace {

template <int... I>
TALLO_SHA_NI TALLO_ALWAYS_INLINE void Sha1Block(Sha1Registers& r, const uint8_t* block,
                                                std::integer_sequence<int, I...>) {
    // Must come before the groups: it saves the state that Sha1BlockEnd adds back.
    Sha1BlockBegin(r);
    (Sha1Group<I>(r, block), ...);
    Sha1BlockEnd(r);
}

} // namespace

TALLO_SHA_NI void Sha1BlocksShaNi(uint32_t state[5], const uint8_t* data, size_t blockCount) {
    Sha1Registers r = Sha1Load(state);
    for (size_t i = 0; i < blockCount; ++i, data += 64) {
        Sha1Block(r, data, std::make_integer_sequence<int, SHA1_GROUPS>{});
    }
    Sha1Store(r, state);
}
