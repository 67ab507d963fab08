#pragma once
#include "cli/OrderedOutcomes.h"

#include <span>
#include <string>
#include <vector>

// Hashes files taken from `outcomes` on the calling thread, up to
// `filesAtOnce` (at most the lane count of MakeMultiStreamDigests(), which
// must give an engine) at once: each file's blocks go to CRC-32 as they are
// read and to a lane of its own in the engine, and a file whose lane runs dry
// is read on at once, so the lanes stay full. Outcomes go to `outcomes` as
// files complete.
void HashFilesInLanes(OrderedOutcomes& outcomes, const std::vector<std::u16string>& paths,
                      std::span<const AlgorithmSet> further, bool upperCase, size_t filesAtOnce,
                      const DeliverOutcome& deliver);
