#include "engine/HashJob.h"
#include "support/RecordingBridge.h"
#include "support/TempDir.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// The window thread's view of a run: start, ask for a stop from another
// thread while a large file is being read, and see the run end cleanly. The
// worker is held inside its first progress call until the stop is set, so
// the file cannot end first however slow or fast the machine is.
TEST(HashRunThreads, StopFromAnotherThreadEndsTheRun) {
    TempDir dir;
    HashJob job;
    RecordingBridge bridge(job);
    job.bridge = &bridge;
    job.paths = {dir.Write("big", 8 * READ_BLOCK_SIZE), dir.Write("small", 10)};
    job.fileCount = 2;

    // Spinning gates: std::latch lost its wake-ups under Wine.
    std::atomic<bool> reading{false};
    bridge.onCall = [&](const std::string& call) {
        if (call != "UpdateFileProgress 12") {
            return;
        }
        reading = true;
        WaitFor([&] { return job.stopRequested.load(); }, "the stop");
    };

    job.running = true;
    std::thread worker(HashThreadProc, &job);
    EXPECT_TRUE(WaitFor([&] { return reading.load(); }, "the worker reading the large file"));
    job.stopRequested = true;
    worker.join();

    EXPECT_EQ(bridge.Calls().back(), "CalcStopped");
    EXPECT_FALSE(job.running);
    EXPECT_EQ(bridge.Count("CalcFinished"), 0u);
    ASSERT_EQ(job.results.size(), 1u);
    EXPECT_EQ(job.results.back().state, ResultState::MetaReady);
}

TEST(HashRunThreads, RunsOnAWorkerThreadToTheEnd) {
    TempDir dir;
    HashJob job;
    RecordingBridge bridge(job);
    job.bridge = &bridge;
    for (int i = 0; i < 5; ++i) {
        job.paths.push_back(dir.Write(NumberedName(i), READ_BLOCK_SIZE + i));
    }
    job.fileCount = 5;
    job.running = true;
    std::thread(HashThreadProc, &job).join();
    EXPECT_EQ(bridge.Calls().back(), "CalcFinished");
    EXPECT_EQ(bridge.Count("ShowFileHash lower"), 5u);
    EXPECT_FALSE(job.running);
}

} // namespace
