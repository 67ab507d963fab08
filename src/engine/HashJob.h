#pragma once
#include "engine/FileHashResult.h"
#include "engine/FileRecorder.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <vector>

class UIBridgeBase;

constexpr uint32_t PRESCAN_LIMIT = 200;
constexpr uint32_t READ_BLOCK_SIZE = 1048576;
constexpr uint32_t FILE_PAUSE_MS = 50;

// The calculation job. The window thread fills it while idle; the worker owns
// it between setting and clearing `running`.
struct HashJob {
    UIBridgeBase* bridge = nullptr;
    std::atomic<bool> running{false};
    bool upperCase = false;
    uint32_t fileCount = 0;
    uint64_t totalSize = 0;
    std::atomic<bool> stopRequested{false};
    std::vector<std::u16string> paths;
    // For each path, the digests to compute: the window asks for the four it
    // shows and those its checksum lines need, a check from the command line
    // only the latter. A path past its end gets the four.
    std::vector<AlgorithmSet> digests;
    // What the checksum lists beside a path about to be read ask of it,
    // besides: asked on the worker's thread, with the run's stop request.
    std::function<AlgorithmSet(const std::u16string& path, const std::atomic<bool>& stop)>
        digestsBeside;
    // A list, so records keep their addresses while the worker appends.
    std::list<FileHashResult> results;
    // Pause before each file. The window sets FILE_PAUSE_MS; batch callers 0.
    uint32_t filePauseMs = 0;
    // MD5 of large blocks on a helper thread. Callers that already keep every
    // core busy with files of their own turn it off.
    bool digestHelper = true;
    // Runs of fewer than PRESCAN_LIMIT files measure every file first, for the
    // run's progress by bytes; callers that show no run progress turn it off
    // and save an open of every file.
    bool preScan = true;
    // The window shows a file's metadata, its version too, before its
    // digests; callers that print a file whole once hashed let its first
    // block tell whether it can hold a version, with no read of its own.
    VersionRead versionRead = VersionRead::WithMetadata;

    // What every starter does right before the worker runs: the job counts as
    // running from here on, so a stop asked for before the worker begins is kept.
    void MarkStarting(bool displayUpperCase);
};

// Runs one complete run over job->paths, started by MarkStarting; always
// returns 0 with `running` cleared.
unsigned HashThreadProc(HashJob* job);
