/*
 * Binds the shared MD5 template to 32-byte and 64-byte vectors, each in a function whose target
 * attribute permits the instructions it needs.
 */
#include "engine/digest/DigestKernelFunctions.h"
#include "engine/digest/Md5LaneRounds.h"

// The lane kernels: one text, compiled for each register width.

namespace {

using EightLanes = uint32_t __attribute__((vector_size(32)));
using SixteenLanes = uint32_t __attribute__((vector_size(64)));

} // namespace

// Reads only the first eight block pointers, and loads each block's sixteen words in two
// transposed halves.
TALLO_AVX2 void Md5LanesAvx2(Md5LaneStates& states, const uint8_t* const blocks[MD5_MAX_LANES],
                             uint32_t activeLanes, size_t blockCount) {
    Md5LanesBlocks<EightLanes>(states, blocks, activeLanes, blockCount);
}

TALLO_AVX512 void Md5LanesAvx512(Md5LaneStates& states, const uint8_t* const blocks[MD5_MAX_LANES],
                                 uint32_t activeLanes, size_t blockCount) {
    Md5LanesBlocks<SixteenLanes>(states, blocks, activeLanes, blockCount);
}
