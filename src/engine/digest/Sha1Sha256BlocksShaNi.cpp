#include "engine/digest/DigestKernelFunctions.h"
#include "engine/digest/Sha1ShaNiRounds.h"
#include "engine/digest/Sha256ShaNiRounds.h"

#include <utility>

// SHA-1 and SHA-256 of the same blocks in one instruction stream, for the
// thread that leaves MD5 to a helper. Each engine alone waits on the latency
// of its round instructions; interleaved, the processor runs one engine's
// rounds while the other's wait, which takes about 40% less time than the two
// kernels one after the other.

namespace {

// Group I of SHA-1 beside group I of SHA-256, which has four groups fewer.
template <int I>
TALLO_SHA_NI TALLO_ALWAYS_INLINE void BothGroups(Sha1Registers& r1, Sha256Registers& r2,
                                                 const uint8_t* block) {
    Sha1Group<I>(r1, block);
    if constexpr (I < SHA256_GROUPS) {
        Sha256Group<I>(r2, block);
    }
}

template <int... I>
TALLO_SHA_NI TALLO_ALWAYS_INLINE void BothBlocks(Sha1Registers& r1, Sha256Registers& r2,
                                                 const uint8_t* block,
                                                 std::integer_sequence<int, I...>) {
    Sha1BlockBegin(r1);
    Sha256BlockBegin(r2);
    (BothGroups<I>(r1, r2, block), ...);
    Sha1BlockEnd(r1);
    Sha256BlockEnd(r2);
}

} // namespace

TALLO_SHA_NI void Sha1Sha256BlocksShaNi(uint32_t sha1State[5], uint32_t sha256State[8],
                                        const uint8_t* data, size_t blockCount) {
    static_assert(SHA1_GROUPS > SHA256_GROUPS);
    Sha1Registers r1 = Sha1Load(sha1State);
    Sha256Registers r2 = Sha256Load(sha256State);
    for (size_t i = 0; i < blockCount; ++i, data += 64) {
        BothBlocks(r1, r2, data, std::make_integer_sequence<int, SHA1_GROUPS>{});
    }
    Sha1Store(r1, sha1State);
    Sha256Store(r2, sha256State);
}
