#pragma once
#include "cli/OrderedOutcomes.h"

#include <span>
#include <string>
#include <vector>

// Hashes the files `nextPath` gives on `jobs` threads (the calling one among
// them), and hands each outcome to `deliver` in path order, one call at a
// time, as soon as it and all before it are done; a call may come from any of
// the threads. Threads take files in batches; each holds several files at
// once in a multi-stream engine where the processor has one and each thread
// gets enough files, else hashes whole files one after another. At most a few
// outcomes per thread wait undelivered, and paths are asked for only as
// threads take them, so memory does not grow with the number of files.
// Every file gets `digests`; `nextPath` is called on one thread at a time.
// Outcomes come in `form`.
void HashFilesInOrder(const NextPath& nextPath, AlgorithmSet digests, unsigned jobs,
                      OutcomeForm form, const DeliverOutcome& deliver);
// The same over the paths given, `digests` as for DigestsOf.
void HashFilesInOrder(const std::vector<std::u16string>& paths,
                      std::span<const AlgorithmSet> digests, unsigned jobs, OutcomeForm form,
                      const DeliverOutcome& deliver);
