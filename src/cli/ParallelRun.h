#pragma once
#include "cli/OrderedOutcomes.h"

#include <span>
#include <string>
#include <vector>

// Hashes the files on `jobs` threads (the calling one among them), and hands
// each outcome to `deliver` in path order, one call at a time, as soon as it
// and all before it are done; a call may come from any of the threads. Each
// thread holds several files at once in a multi-stream engine where the
// processor has one and each thread gets enough files, else hashes whole
// files one after another. At most a few outcomes per thread wait unprinted.
// `digests` as for DigestsOf.
void HashFilesInOrder(const std::vector<std::u16string>& paths,
                      std::span<const AlgorithmSet> digests, unsigned jobs, bool upperCase,
                      const DeliverOutcome& deliver);
