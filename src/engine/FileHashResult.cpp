/*
 * Finds a digest by index or by search; a missing one yields a shared empty string that outlives
 * the call.
 */
#include "engine/FileHashResult.h"

const std::u16string& FileHashResult::Digest(AlgorithmId id) const {
    if (IsRecorded(id)) {
        return digests[static_cast<size_t>(id)];
    }
    for (const FurtherDigest& digest : further) {
        if (digest.id == id) {
            return digest.hex;
        }
    }
    static const std::u16string none;
    return none;
}
