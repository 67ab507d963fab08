/*
 * Chooses between one worker that writes through a ConsoleBridge and a parallel run whose finished
 * blocks are written from a callback. Both report whether all files hashed.
 */
#include "cli/BlockRun.h"

#include "cli/Console.h"
#include "cli/ConsoleBridge.h"
#include "cli/ParallelRun.h"
#include "cli/WorkerRun.h"

namespace {

// One file at a time, with MD5 on its helper thread.
bool WriteBlocksInTurn(const std::vector<std::u16string>& files, bool upperCase) {
    ConsoleBridge bridge(ErrIsTerminal());
    RunWorker(bridge, files, upperCase, true);
    return !bridge.AnyFailed();
}

} // namespace

bool WriteBlocks(const std::vector<std::u16string>& files, bool upperCase, unsigned jobs) {
    if (jobs <= 1 || files.size() <= 1) {
        return WriteBlocksInTurn(files, upperCase);
    }
    bool allHashed = true;
    HashFilesInOrder(files, {}, jobs, upperCase, [&](size_t, FileOutcome& outcome) {
        WriteOut(outcome.blockText);
        // A state other than Hashed makes the result false for good, but that file's block is
        // still written.
        allHashed = allHashed && outcome.record.state == ResultState::Hashed;
    });
    return allHashed;
}
