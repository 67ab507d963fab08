#include "app/RunController.h"
#include "support/KnownDigests.h"
#include "support/RecordingBridge.h"
#include "support/TempDir.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

// The worker is held inside a bridge call until the test opens the gate:
// what the test checks meanwhile never depends on the worker's speed.
class WorkerGate {
  public:
    void HoldAt(RecordingBridge& bridge, const std::string& call) {
        bridge.onCall = [this, call](const std::string& made) {
            if (made != call || m_held.exchange(true)) {
                return;
            }
            WaitFor([this] { return m_open.load(); }, "the gate to open");
        };
    }
    [[nodiscard]] bool WaitUntilHeld() const {
        return WaitFor([this] { return m_held.load(); }, "the worker to reach the gate");
    }
    void Open() { m_open = true; }

  private:
    std::atomic<bool> m_held{false};
    std::atomic<bool> m_open{false};
};

[[nodiscard]] bool WaitForCall(const RecordingBridge& bridge, const std::string& call) {
    return WaitFor([&] { return bridge.Count(call) != 0; }, call.c_str());
}

struct RunControllerTest : ::testing::Test {
    // A test that fails while the worker is held lets it go before the
    // controller waits for it.
    ~RunControllerTest() override { gate.Open(); }

    TempDir dir;
    HashJob bridgeJob; // the recorder's own view of "running" is not used here
    RecordingBridge bridge{bridgeJob};
    WorkerGate gate;
    RunController runs{bridge, 0};

    std::u16string FileOf(const std::string& name, const std::string& content) {
        return dir.Write(name, std::vector<uint8_t>(content.begin(), content.end()));
    }
};

TEST_F(RunControllerTest, RunsTheTakenFilesAndKeepsTheirRecords) {
    const std::u16string file = FileOf("abc.txt", "abc");
    ASSERT_TRUE(runs.TakeFiles({file}));
    ASSERT_TRUE(runs.StartRun(true, 0));
    ASSERT_TRUE(WaitForCall(bridge, "CalcFinished"));
    EXPECT_TRUE(runs.IsRunActive()) << "active until the end notice is handled";
    EXPECT_FALSE(runs.OnRunEnded());
    EXPECT_FALSE(runs.IsRunActive());
    ASSERT_EQ(runs.Results().size(), 1u);
    EXPECT_EQ(runs.Results().front().Digest(AlgorithmId::Md5), ABC_MD5);
    EXPECT_EQ(runs.TotalSize(), 3u);
    EXPECT_EQ(bridge.Count("ShowFileHash upper"), 1u);
}

// A run's records follow those of the runs before it; the last run's are its
// own, and after a clear none are left.
TEST_F(RunControllerTest, TheLastRunsRecordsAreThoseItMade) {
    const std::u16string abc = FileOf("abc.txt", "abc");
    const std::u16string empty = FileOf("empty.txt", "");
    size_t finished = 0;
    for (const auto& files : {std::vector<std::u16string>{abc}, {empty, abc}}) {
        ASSERT_TRUE(runs.TakeFiles(files));
        ASSERT_TRUE(runs.StartRun(true, 0));
        ++finished;
        ASSERT_TRUE(
            WaitFor([&] { return bridge.Count("CalcFinished") == finished; }, "CalcFinished"));
        runs.OnRunEnded();
    }
    std::vector<std::u16string> lastRun;
    for (const FileHashResult& record : runs.LastRunResults()) {
        lastRun.push_back(record.path);
    }
    EXPECT_EQ(lastRun, (std::vector<std::u16string>{empty, abc}));
    EXPECT_EQ(runs.Results().size(), 3u);
    ASSERT_TRUE(runs.ClearResults());
    EXPECT_TRUE(runs.LastRunResults().empty());
}

TEST_F(RunControllerTest, RefusesIntakeDuringARunUntilItsEndIsHandled) {
    gate.HoldAt(bridge, "CalcPrepared");
    ASSERT_TRUE(runs.TakeFiles({FileOf("a", "a")}));
    ASSERT_TRUE(runs.StartRun(false, 0));
    ASSERT_TRUE(gate.WaitUntilHeld());
    EXPECT_FALSE(runs.MayStartRun());
    EXPECT_FALSE(runs.TakeFiles({u"other"}));
    EXPECT_FALSE(runs.StartRun(false, 0));
    EXPECT_FALSE(runs.ClearResults());
    gate.Open();
    ASSERT_TRUE(WaitForCall(bridge, "CalcFinished"));
    EXPECT_FALSE(runs.TakeFiles({u"other"})) << "the end notice has not been handled yet";
    runs.OnRunEnded();
    EXPECT_TRUE(runs.MayStartRun());
    EXPECT_EQ(bridge.Count("ShowFileName"), 1u) << "the refused list never reached the worker";
}

TEST_F(RunControllerTest, RefusesIntakeWhileAModalBoxIsOpen) {
    {
        const RunController::ModalScope box(runs);
        EXPECT_FALSE(runs.MayStartRun());
        EXPECT_FALSE(runs.TakeFiles({u"x"}));
        {
            const RunController::ModalScope nested(runs);
            EXPECT_FALSE(runs.MayStartRun());
        }
        EXPECT_FALSE(runs.MayStartRun()) << "the outer box is still open";
        EXPECT_FALSE(runs.StartRun(false, 0));
        EXPECT_FALSE(runs.IsRunActive());
    }
    EXPECT_TRUE(runs.MayStartRun());
    EXPECT_TRUE(runs.TakeFiles({u"x"}));
    EXPECT_EQ(runs.FileCount(), 1u);
}

TEST_F(RunControllerTest, StopEndsTheRunWithCalcStopped) {
    gate.HoldAt(bridge, "ShowFileName");
    ASSERT_TRUE(runs.TakeFiles({FileOf("a", "a"), FileOf("b", "b")}));
    ASSERT_TRUE(runs.StartRun(false, 0));
    ASSERT_TRUE(gate.WaitUntilHeld());
    runs.RequestStop();
    gate.Open();
    ASSERT_TRUE(WaitForCall(bridge, "CalcStopped"));
    EXPECT_FALSE(runs.OnRunEnded()) << "no close was asked for";
    EXPECT_EQ(bridge.Count("CalcFinished"), 0u);
    EXPECT_EQ(bridge.Count("ShowFileName"), 1u) << "the second file was not started";
}

TEST_F(RunControllerTest, CloseDuringARunStopsItAndIsDueAtItsEnd) {
    gate.HoldAt(bridge, "ShowFileName");
    ASSERT_TRUE(runs.TakeFiles({FileOf("a", "a")}));
    ASSERT_TRUE(runs.StartRun(false, 0));
    ASSERT_TRUE(gate.WaitUntilHeld());
    EXPECT_FALSE(runs.RequestClose());
    gate.Open();
    ASSERT_TRUE(WaitForCall(bridge, "CalcStopped"));
    EXPECT_TRUE(runs.OnRunEnded());
    EXPECT_TRUE(runs.RequestClose());
}

TEST_F(RunControllerTest, CloseWithoutARunIsAtOnce) {
    EXPECT_TRUE(runs.RequestClose());
}

TEST_F(RunControllerTest, ElapsedTimeCountsFromTheStart) {
    ASSERT_TRUE(runs.TakeFiles({}));
    ASSERT_TRUE(runs.StartRun(false, 5000));
    ASSERT_TRUE(WaitForCall(bridge, "CalcFinished"));
    runs.OnRunEnded();
    EXPECT_FLOAT_EQ(runs.ElapsedSeconds(7500), 2.5f);
}

// A tick posted before the end notice arrives after it; it must not write a
// time into the display that the end emptied (a stopped run) or filled with
// the final time (a finished one).
TEST_F(RunControllerTest, ElapsedTickShowsATimeOnlyWhileARunIsActive) {
    EXPECT_EQ(runs.ElapsedAtTick(1000), std::nullopt) << "no run yet";
    gate.HoldAt(bridge, "ShowFileName");
    ASSERT_TRUE(runs.TakeFiles({FileOf("a", "a")}));
    ASSERT_TRUE(runs.StartRun(false, 5000));
    ASSERT_TRUE(gate.WaitUntilHeld());
    EXPECT_EQ(runs.ElapsedAtTick(6500), std::optional<float>(1.5f));
    runs.RequestStop();
    EXPECT_EQ(runs.ElapsedAtTick(6600), std::optional<float>(1.6f))
        << "stopping, until the end notice is handled";
    gate.Open();
    ASSERT_TRUE(WaitForCall(bridge, "CalcStopped"));
    runs.OnRunEnded();
    EXPECT_EQ(runs.ElapsedAtTick(7000), std::nullopt) << "a late tick after the stop";
    ASSERT_TRUE(runs.TakeFiles({FileOf("b", "b")}));
    ASSERT_TRUE(runs.StartRun(false, 8000));
    ASSERT_TRUE(WaitForCall(bridge, "CalcFinished"));
    runs.OnRunEnded();
    EXPECT_EQ(runs.ElapsedAtTick(9000), std::nullopt) << "a late tick after the end";
}

// The job must outlive its worker however the window ends: the destructor
// stops the run and waits for the worker's last call. The worker is held in
// its first file until the stop has been asked for, so it meets the stop at
// its next check whatever the threads' speed.
TEST_F(RunControllerTest, DestroyingTheControllerStopsAndCollectsItsRun) {
    auto owned = std::make_unique<RunController>(bridge, 0);
    const RunController* controller = owned.get();
    std::atomic<bool> held{false};
    bridge.onCall = [&](const std::string& call) {
        if (call != "ShowFileName" || held.exchange(true)) {
            return;
        }
        WaitFor([&] { return controller->StopRequested(); }, "the stop");
    };
    ASSERT_TRUE(owned->TakeFiles({FileOf("a", "a"), FileOf("b", "b")}));
    ASSERT_TRUE(owned->StartRun(false, 0));
    EXPECT_TRUE(WaitFor([&] { return held.load(); }, "the worker in its first file"));
    owned.reset();
    EXPECT_EQ(bridge.Count("CalcStopped"), 1u);
    EXPECT_EQ(bridge.Count("CalcFinished"), 0u);
    EXPECT_EQ(bridge.Count("ShowFileName"), 1u) << "the second file was not started";
}

// The throttle, step by step: {what happens, at ms, notices waiting,
// published?, how long the paint took}
struct ThrottleStep {
    enum Kind { Notice, AfterNotice, Shown, End } kind;
    uint64_t now;
    bool waiting;
    bool published;
    uint64_t costMs = 0;
};

TEST(RunControllerThrottle, PublishesWhenCaughtUpAtMostEveryInterval) {
    HashJob job;
    RecordingBridge bridge(job);
    RunController runs(bridge, 0);
    const ThrottleStep steps[] = {
        {ThrottleStep::AfterNotice, 1000, false, false}, // nothing changed yet
        {ThrottleStep::Notice, 1000, false, false},
        {ThrottleStep::AfterNotice, 1000, true, false}, // more notices waiting
        {ThrottleStep::AfterNotice, 1000, false, true}, // caught up
        {ThrottleStep::Notice, 1100, false, false},
        {ThrottleStep::AfterNotice, 1100, false, false}, // within 250 ms
        {ThrottleStep::AfterNotice, 1249, false, false},
        {ThrottleStep::AfterNotice, 1250, false, true}, // interval passed
        {ThrottleStep::Notice, 1300, false, false},
        {ThrottleStep::End, 1300, false, true},  // the run's end publishes the rest at once
        {ThrottleStep::End, 1400, false, false}, // nothing left
        {ThrottleStep::Notice, 1500, false, false},
        {ThrottleStep::AfterNotice, 1500, false, false}, // the end counted as a publication
        {ThrottleStep::AfterNotice, 1550, false, true},
        // The paint took 100 ms: the next publication waits five times as long.
        {ThrottleStep::Shown, 1650, false, false, 100},
        {ThrottleStep::Notice, 1700, false, false},
        {ThrottleStep::AfterNotice, 2049, false, false},
        {ThrottleStep::AfterNotice, 2050, false, true},
        // Cheap again: back to the plain interval.
        {ThrottleStep::Shown, 2060, false, false, 10},
        {ThrottleStep::Notice, 2100, false, false},
        {ThrottleStep::AfterNotice, 2299, false, false},
        {ThrottleStep::AfterNotice, 2300, false, true},
    };
    int index = 0;
    for (const ThrottleStep& step : steps) {
        bool published = false;
        switch (step.kind) {
        case ThrottleStep::Notice:
            runs.NoteTextChanged();
            break;
        case ThrottleStep::AfterNotice:
            published = runs.ShouldPublish(step.now, step.waiting);
            break;
        case ThrottleStep::Shown:
            runs.NotePaintCost(step.costMs);
            break;
        case ThrottleStep::End:
            published = runs.TakeUnpublishedText(step.now);
            break;
        }
        EXPECT_EQ(published, step.published) << "step " << index;
        ++index;
    }
}

TEST(RunControllerThrottle, AStoppedRunDropsWhatWasNotPublished) {
    HashJob job;
    RecordingBridge bridge(job);
    RunController runs(bridge, 0);
    runs.NoteTextChanged();
    runs.DropUnpublishedText();
    EXPECT_FALSE(runs.TakeUnpublishedText(1000));
}

} // namespace
