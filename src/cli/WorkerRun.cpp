/*
 * Fills in a HashJob and calls the worker's thread procedure directly, so the local job and the
 * caller's bridge outlive the run.
 */
#include "cli/WorkerRun.h"

#include "engine/HashJob.h"

std::list<FileHashResult> RunWorker(UIBridgeBase& bridge, std::vector<std::u16string> paths,
                                    bool upperCase, bool digestHelper,
                                    std::vector<AlgorithmSet> digests) {
    HashJob job;
    job.bridge = &bridge;
    // Counted before the move below empties the list.
    job.fileCount = static_cast<uint32_t>(paths.size());
    job.paths = std::move(paths);
    job.digests = std::move(digests);
    job.digestHelper = digestHelper;
    job.preScan = false;
    job.versionRead = VersionRead::FromFirstBlock;
    job.MarkStarting(upperCase);
    HashThreadProc(&job);
    return std::move(job.results);
}
