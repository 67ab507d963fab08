#include "cli/ParallelRun.h"

#include "cli/LaneRun.h"
#include "engine/digest/MultiStreamDigests.h"

#include <algorithm>
#include <thread>

namespace {

// Outcomes finished but not yet delivered, per thread (whole files) or per
// lane, before a thread that is ahead waits for the one that holds up the
// order. In lanes, small files finish many at a time beside a large one
// taken before them, and fewer would leave lanes idle.
constexpr size_t WAITING_PER_THREAD = 8;
constexpr size_t WAITING_PER_LANE = 6;

// Files each thread holds at once in a multi-stream engine, or 0 when whole
// files one after another are faster.
size_t LaneFilesPerThread(size_t fileCount, size_t threadCount) {
    const std::unique_ptr<MultiStreamDigests> engine = MakeMultiStreamDigests();
    if (!engine) {
        return 0;
    }
    const size_t share = (fileCount + threadCount - 1) / threadCount;
    const size_t perThread = std::min(engine->LaneCount(), share);
    return perThread >= engine->FewestWorthRunning() ? perThread : 0;
}

} // namespace

void HashFilesInOrder(const std::vector<std::u16string>& paths,
                      std::span<const AlgorithmSet> digests, unsigned jobs, bool upperCase,
                      const DeliverOutcome& deliver) {
    // One file alone may use the MD5 helper; several keep the cores busy themselves.
    const bool digestHelper = paths.size() == 1;
    if (jobs <= 1 || paths.size() <= 1) {
        for (size_t i = 0; i < paths.size(); ++i) {
            FileOutcome outcome =
                HashOneFile(paths[i], DigestsOf(digests, i), upperCase, digestHelper);
            deliver(i, outcome);
        }
        return;
    }
    const size_t threadCount = std::min<size_t>(jobs, paths.size());
    const size_t laneFiles = LaneFilesPerThread(paths.size(), threadCount);
    const size_t waiting = laneFiles != 0 ? laneFiles * WAITING_PER_LANE : WAITING_PER_THREAD;
    OrderedOutcomes outcomes(paths.size(), threadCount * waiting);
    const auto hashUntilAllTaken = [&] {
        if (laneFiles != 0) {
            HashFilesInLanes(outcomes, paths, digests, upperCase, laneFiles, deliver);
            return;
        }
        while (const auto index = outcomes.Take()) {
            outcomes.Put(*index,
                         HashOneFile(paths[*index], DigestsOf(digests, *index), upperCase, false),
                         deliver);
        }
    };
    // The calling thread is one of the hashing threads.
    std::vector<std::jthread> others;
    for (size_t t = 1; t < threadCount; ++t) {
        others.emplace_back(hashUntilAllTaken);
    }
    hashUntilAllTaken();
}
