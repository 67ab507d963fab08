/*
 * Scalar MD5 compression of consecutive 64-byte blocks: the state is loaded once, carried from
 * block to block and stored at the end.
 */
#include "engine/digest/DigestKernelFunctions.h"
#include "engine/digest/Md5Rounds.h"

#include <utility>

namespace {

// The comma fold runs steps 0 to 63 strictly in order, each needing the register written before
// it.
template <int... I>
TALLO_ALWAYS_INLINE void Md5Block(Md5Registers& r, const uint8_t* block,
                                  std::integer_sequence<int, I...>) {
    Md5BlockBegin(r, block);
    (Md5Step<I>(r), ...);
    Md5BlockEnd(r);
}

} // namespace

void Md5Blocks(uint32_t state[4], const uint8_t* data, size_t blockCount) {
    Md5Registers r{{state[0], state[1], state[2], state[3]}, {}, {}};
    for (size_t i = 0; i < blockCount; ++i, data += 64) {
        Md5Block(r, data, std::make_integer_sequence<int, MD5_STEPS>{});
    }
    for (int i = 0; i < 4; ++i) {
        state[i] = r.abcd[i];
    }
}
