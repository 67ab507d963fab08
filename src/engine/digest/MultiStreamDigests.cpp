/*
 * Picks the engine by what the active kernels accelerate, preferring the message pair to the
 * vector lanes; null means neither is accelerated.
 */
#include "engine/digest/MultiStreamDigests.h"

#include "engine/digest/LaneStreamDigests.h"
#include "engine/digest/PairStreamDigests.h"

std::unique_ptr<MultiStreamDigests> MakeMultiStreamDigests() {
    const DigestKernels& kernels = ActiveDigestKernels();
    if (kernels.md5Sha1Sha256Pair.accelerated) {
        return std::make_unique<PairStreamDigests>();
    }
    if (kernels.md5Lanes.accelerated) {
        return std::make_unique<LaneStreamDigests>();
    }
    return nullptr;
}
