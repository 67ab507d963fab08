#include "engine/digest/DigestKernelFunctions.h"
#include "engine/digest/Md5Rounds.h"
#include "engine/digest/Sha1ShaNiRounds.h"
#include "engine/digest/Sha256ShaNiRounds.h"

#include <utility>

// MD5, SHA-1 and SHA-256 of two messages in one instruction stream. In the
// one-message kernel MD5's chain sets the pace and the SHA units wait; with a
// second message its MD5 chain runs beside the first on the integer units and
// its SHA rounds fill the SHA units' idle cycles, so two messages take about
// as long as their SHA-1 and SHA-256 alone.

namespace {

struct Registers {
    Md5Registers md5;
    Sha1Registers sha1;
    Sha256Registers sha256;
};

// After MD5 step I of both: the SHA groups of both where the one-message
// kernel places them.
template <int I>
TALLO_SHA_NI TALLO_ALWAYS_INLINE void Step(Registers& a, Registers& b, const uint8_t* blockA,
                                           const uint8_t* blockB) {
    Md5Step<I>(a.md5);
    Md5Step<I>(b.md5);
    constexpr int stepInRound = I % 16;
    if constexpr (stepInRound % 3 == 0 && stepInRound != 0) {
        Sha1Group<(I / 16) * 5 + stepInRound / 3 - 1>(a.sha1, blockA);
        Sha1Group<(I / 16) * 5 + stepInRound / 3 - 1>(b.sha1, blockB);
    }
    if constexpr (I % 4 == 3) {
        Sha256Group<I / 4>(a.sha256, blockA);
        Sha256Group<I / 4>(b.sha256, blockB);
    }
}

TALLO_SHA_NI TALLO_ALWAYS_INLINE void BlockBegin(Registers& r, const uint8_t* block) {
    Md5BlockBegin(r.md5, block);
    Sha1BlockBegin(r.sha1);
    Sha256BlockBegin(r.sha256);
}

TALLO_SHA_NI TALLO_ALWAYS_INLINE void BlockEnd(Registers& r) {
    Md5BlockEnd(r.md5);
    Sha1BlockEnd(r.sha1);
    Sha256BlockEnd(r.sha256);
}

template <int... I>
TALLO_SHA_NI TALLO_ALWAYS_INLINE void Blocks(Registers& a, Registers& b, const uint8_t* blockA,
                                             const uint8_t* blockB,
                                             std::integer_sequence<int, I...>) {
    static_assert(MD5_STEPS / 16 * 5 == SHA1_GROUPS && MD5_STEPS / 4 == SHA256_GROUPS);
    BlockBegin(a, blockA);
    BlockBegin(b, blockB);
    (Step<I>(a, b, blockA, blockB), ...);
    BlockEnd(a);
    BlockEnd(b);
}

TALLO_SHA_NI TALLO_ALWAYS_INLINE Registers Load(const Md5Sha1Sha256State& state) {
    return {{{state.md5[0], state.md5[1], state.md5[2], state.md5[3]}, {}, {}},
            Sha1Load(state.sha1),
            Sha256Load(state.sha256)};
}

TALLO_SHA_NI TALLO_ALWAYS_INLINE void Store(const Registers& r, Md5Sha1Sha256State& state) {
    for (int i = 0; i < 4; ++i) {
        state.md5[i] = r.md5.abcd[i];
    }
    Sha1Store(r.sha1, state.sha1);
    Sha256Store(r.sha256, state.sha256);
}

} // namespace

TALLO_SHA_NI void Md5Sha1Sha256PairBlocksShaNi(Md5Sha1Sha256State states[2],
                                               const uint8_t* const data[2], size_t blockCount) {
    Registers a = Load(states[0]);
    Registers b = Load(states[1]);
    const uint8_t* blockA = data[0];
    const uint8_t* blockB = data[1];
    for (size_t i = 0; i < blockCount; ++i, blockA += 64, blockB += 64) {
        Blocks(a, b, blockA, blockB, std::make_integer_sequence<int, MD5_STEPS>{});
    }
    Store(a, states[0]);
    Store(b, states[1]);
}
