#include "engine/digest/DigestKernelFunctions.h"
#include "engine/digest/Md5Rounds.h"
#include "engine/digest/Sha1ShaNiRounds.h"
#include "engine/digest/Sha256ShaNiRounds.h"

#include <utility>

// MD5, SHA-1 and SHA-256 of the same blocks in one instruction stream. Each
// engine alone waits on the latency of its own chain: MD5's on the integer
// units, the SHA engines' on the SHA extensions. Interleaved, the processor
// runs the SHA rounds while MD5's chain waits, and the three together take
// about as long as MD5 alone.

namespace {

// After MD5 step I: a SHA-1 group after every third step of each round of
// sixteen (five per round, twenty in all), a SHA-256 group after every fourth
// (sixteen in all).
template <int I>
TALLO_SHA_NI TALLO_ALWAYS_INLINE void Step(Md5Registers& md5, Sha1Registers& sha1,
                                           Sha256Registers& sha256, const uint8_t* block) {
    Md5Step<I>(md5);
    constexpr int stepInRound = I % 16;
    if constexpr (stepInRound % 3 == 0 && stepInRound != 0) {
        Sha1Group<(I / 16) * 5 + stepInRound / 3 - 1>(sha1, block);
    }
    if constexpr (I % 4 == 3) {
        Sha256Group<I / 4>(sha256, block);
    }
}

template <int... I>
TALLO_SHA_NI TALLO_ALWAYS_INLINE void Block(Md5Registers& md5, Sha1Registers& sha1,
                                            Sha256Registers& sha256, const uint8_t* block,
                                            std::integer_sequence<int, I...>) {
    static_assert(MD5_STEPS / 16 * 5 == SHA1_GROUPS && MD5_STEPS / 4 == SHA256_GROUPS);
    Md5BlockBegin(md5, block);
    Sha1BlockBegin(sha1);
    Sha256BlockBegin(sha256);
    (Step<I>(md5, sha1, sha256, block), ...);
    Md5BlockEnd(md5);
    Sha1BlockEnd(sha1);
    Sha256BlockEnd(sha256);
}

} // namespace

TALLO_SHA_NI void Md5Sha1Sha256BlocksShaNi(uint32_t md5State[4], uint32_t sha1State[5],
                                           uint32_t sha256State[8], const uint8_t* data,
                                           size_t blockCount) {
    Md5Registers md5{{md5State[0], md5State[1], md5State[2], md5State[3]}, {}, {}};
    Sha1Registers sha1 = Sha1Load(sha1State);
    Sha256Registers sha256 = Sha256Load(sha256State);
    for (size_t i = 0; i < blockCount; ++i, data += 64) {
        Block(md5, sha1, sha256, data, std::make_integer_sequence<int, MD5_STEPS>{});
    }
    for (int i = 0; i < 4; ++i) {
        md5State[i] = md5.abcd[i];
    }
    Sha1Store(sha1, sha1State);
    Sha256Store(sha256, sha256State);
}
