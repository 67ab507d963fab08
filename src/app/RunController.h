#pragma once
#include "engine/HashJob.h"
#include "engine/RecordRange.h"
#include "platform/ReadingThread.h"

#include <algorithm>
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// The window's calculation runs, without the window: the job, the worker
// thread, whether a run may start, stop, close after stop, the publication
// throttle and the elapsed time. The window thread makes
// every call; the worker reports through the bridge given at construction.
// Times are milliseconds of any steady clock the caller chooses.
class RunController {
  public:
    // Text notices are merged: at most one publication per interval. The
    // interval grows with what painting the view costs, which grows with the
    // text's length in some edit controls (Wine's): painting takes at most a
    // fifth of the window's time, and the window answers in between.
    static constexpr uint64_t PUBLISH_INTERVAL_MS = 250;
    static constexpr uint64_t PAINT_COST_SHARE = 5;

    RunController(UIBridgeBase& bridge, uint32_t filePauseMs);
    // Stops a run still going and waits for its worker: the job outlives it.
    ~RunController();
    RunController(const RunController&) = delete;
    RunController& operator=(const RunController&) = delete;

    // While one lives, one of the window's own modal boxes is open: its nested
    // message loop must not let an intake start a run under the box.
    class ModalScope {
      public:
        explicit ModalScope(RunController& runs) : m_runs(runs) { ++m_runs.m_openBoxes; }
        ~ModalScope() { --m_runs.m_openBoxes; }
        ModalScope(const ModalScope&) = delete;
        ModalScope& operator=(const ModalScope&) = delete;

      private:
        RunController& m_runs;
    };

    // A run is active from its start until its end notice has been handled.
    bool IsRunActive() const;
    // The one rule for every intake: no active run and no modal box open.
    bool MayStartRun() const;
    // From a stop request until the next start.
    bool StopRequested() const { return m_job.stopRequested; }

    // Replaces the file list when a run may start; false when refused.
    // `digests` as the job's; the four the window shows are added to each.
    // `beside`, when given, tells what the lists beside each file ask of it.
    bool TakeFiles(std::vector<std::u16string> paths, std::vector<AlgorithmSet> digests = {},
                   decltype(HashJob::digestsBeside) beside = {});
    uint32_t FileCount() const { return m_job.fileCount; }
    // Starts a run over the taken files; false when refused or when no worker
    // could be started.
    bool StartRun(bool upperCase, uint64_t now);

    // Asks the worker to stop and ends a read it waits in. A read begun just
    // after the request is not ended: asking again (at each tick while the
    // stop is pending) ends it.
    void RequestStop();
    // True when the window may close now; otherwise the run is stopped and the
    // close is carried out at its end.
    bool RequestClose();
    // The run's end notice: collects the worker. True when a close asked for
    // during the run is now due.
    bool OnRunEnded();

    // The records of every run since the last clear; read them on the window
    // thread under the result lock, or while no run is active.
    const std::list<FileHashResult>& Results() const { return m_job.results; }
    // The records of the last run started, under the same conditions.
    RecordRange LastRunResults() const;
    // Only while no run is active.
    bool ClearResults();
    // The bytes of the last run, for its average speed.
    uint64_t TotalSize() const { return m_job.totalSize; }
    float ElapsedSeconds(uint64_t now) const;
    // The elapsed time to show at a tick of the clock's timer, or nothing when
    // no run is active: a tick posted before a stop can arrive after it, and
    // KillTimer does not take it back.
    std::optional<float> ElapsedAtTick(uint64_t now) const;

    // The throttle. A text notice arrived:
    void NoteTextChanged() { m_textChanged = true; }
    // After a notice: true when the pending text is to be published now (the
    // window has caught up with the notices and the interval has passed).
    bool ShouldPublish(uint64_t now, bool noticesWaiting);
    // At the run's end: true when text is pending.
    bool TakeUnpublishedText(uint64_t now);
    // How long the view took to paint after the last publication.
    void NotePaintCost(uint64_t ms) {
        m_publishIntervalMs = std::max(PUBLISH_INTERVAL_MS, PAINT_COST_SHARE * ms);
    }
    // A stopped run's text is published at once by the window itself.
    void DropUnpublishedText() { m_textChanged = false; }

  private:
    void CollectWorker();

    HashJob m_job;
    ReadingThread m_reads;
    std::thread m_worker;
    int m_openBoxes = 0;
    bool m_closeAfterStop = false;
    uint64_t m_runStart = 0;
    // How many records runs before the last one left.
    size_t m_recordsBeforeRun = 0;
    bool m_textChanged = false;
    uint64_t m_lastPublished = 0;
    uint64_t m_publishIntervalMs = PUBLISH_INTERVAL_MS;
};
