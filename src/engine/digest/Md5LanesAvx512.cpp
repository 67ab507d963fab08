/*
 * Sixteen-lane form of the shared MD5 template: one 64-byte vector holds a lane's whole block, so
 * a single transposition loads all words.
 */
#include "engine/digest/DigestKernelFunctions.h"
#include "engine/digest/Md5LaneRounds.h"

namespace {

using SixteenLanes = uint32_t __attribute__((vector_size(64)));

} // namespace

TALLO_AVX512 void Md5LanesAvx512(Md5LaneStates& states, const uint8_t* const blocks[MD5_MAX_LANES],
                                 uint32_t activeLanes, size_t blockCount) {
    Md5LanesBlocks<SixteenLanes>(states, blocks, activeLanes, blockCount);
}
