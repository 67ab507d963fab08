#include "cli/BlockRun.h"

#include "cli/BufferedOut.h"
#include "cli/Console.h"
#include "cli/ConsoleBridge.h"
#include "cli/ParallelRun.h"
#include "cli/WorkerRun.h"

namespace {

// Files per run of the worker: its records are kept until the run ends.
constexpr size_t FILES_PER_WORKER_RUN = 1024;

// One file at a time, with MD5 on its helper thread.
bool WriteBlocksInTurn(const NextPath& nextPath, bool upperCase) {
    ConsoleBridge bridge(ErrIsTerminal());
    for (;;) {
        std::vector<std::u16string> files;
        while (files.size() < FILES_PER_WORKER_RUN) {
            std::optional<std::u16string> path = nextPath();
            if (!path) {
                break;
            }
            files.push_back(std::move(*path));
        }
        if (files.empty()) {
            break;
        }
        RunWorker(bridge, std::move(files), upperCase, true);
    }
    return !bridge.AnyFailed();
}

} // namespace

bool WriteBlocks(const NextPath& nextPath, bool upperCase, unsigned jobs) {
    // The first two paths tell a lone file, which gets the worker's progress.
    std::vector<std::u16string> ahead;
    while (ahead.size() < 2) {
        std::optional<std::u16string> path = nextPath();
        if (!path) {
            break;
        }
        ahead.push_back(std::move(*path));
    }
    size_t aheadTaken = 0;
    const NextPath paths = [&]() -> std::optional<std::u16string> {
        if (aheadTaken < ahead.size()) {
            return std::move(ahead[aheadTaken++]);
        }
        return ahead.size() < 2 ? std::nullopt : nextPath();
    };
    if (jobs <= 1 || ahead.size() <= 1) {
        return WriteBlocksInTurn(paths, upperCase);
    }
    bool allHashed = true;
    BufferedOut out;
    HashFilesInOrder(paths, AlgorithmSet::Recorded(), jobs, OutcomeForm{true, upperCase},
                     [&](size_t, FileOutcome& outcome) {
                         out.Add(outcome.blockText);
                         allHashed = allHashed && outcome.state == ResultState::Hashed;
                     });
    return allHashed;
}
