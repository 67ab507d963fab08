#pragma once
#include "cli/OrderedOutcomes.h"

#include <span>
#include <string>
#include <vector>

// Hashes files taken from `outcomes`, `perTake` at a time, on the calling thread, up to
// `filesAtOnce` (at most the lane count of MakeMultiStreamDigests(), which
// must give an engine) at once: each file's blocks go to CRC-32 as they are
// read and to a lane of its own in the engine, and a file whose lane runs dry
// is read on at once, so the lanes stay full. A file that asks for none of
// the four is read through at once, for its further digests alone. Outcomes
// go to `outcomes` as files complete, in `form`.
void HashFilesInLanes(OrderedOutcomes& outcomes, const DigestsWanted& digests, OutcomeForm form,
                      size_t filesAtOnce, size_t perTake, const DeliverOutcome& deliver);
