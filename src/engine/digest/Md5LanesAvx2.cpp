/*
 * Eight-lane form of the shared MD5 template; the target attribute lets the inlined body use
 * AVX2's 32-byte registers.
 */
#include "engine/digest/DigestKernelFunctions.h"
#include "engine/digest/Md5LaneRounds.h"

namespace {

using EightLanes = uint32_t __attribute__((vector_size(32)));

} // namespace

TALLO_AVX2 void Md5LanesAvx2(Md5LaneStates& states, const uint8_t* const blocks[MD5_MAX_LANES],
                             uint32_t activeLanes, size_t blockCount) {
    Md5LanesBlocks<EightLanes>(states, blocks, activeLanes, blockCount);
}
