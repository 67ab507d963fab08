/*
 * Runs one hashing job at a time on a worker thread and keeps the window's view of it. The order
 * is TakeFiles, StartRun, then OnRunEnded, which joins the worker; until that join no other run
 * may start and the records cannot be cleared. A stop only sets a flag and cancels a read, so the
 * end still arrives through OnRunEnded.
 */
#include "app/RunController.h"

#include <algorithm>
#include <iterator>
#include <system_error>
#include <utility>

RunController::RunController(UIBridgeBase& bridge, uint32_t filePauseMs) {
    m_job.bridge = &bridge;
    m_job.filePauseMs = filePauseMs;
}

// The join is required: destroying a std::thread that is still joinable terminates the process.
RunController::~RunController() {
    RequestStop();
    CollectWorker();
}

bool RunController::IsRunActive() const {
    // A thread stays joinable after its function returns, so the run counts as active until it is
    // joined.
    return m_job.running || m_worker.joinable();
}

bool RunController::MayStartRun() const {
    return !IsRunActive() && m_openBoxes == 0;
}

bool RunController::TakeFiles(std::vector<std::u16string> paths, std::vector<AlgorithmSet> digests,
                              decltype(HashJob::digestsBeside) beside) {
    if (!MayStartRun()) {
        return false;
    }
    for (AlgorithmSet& set : digests) {
        set.Add(AlgorithmSet::Recorded());
    }
    // Counted before the move below, which leaves `paths` empty.
    m_job.fileCount = static_cast<uint32_t>(paths.size());
    m_job.paths = std::move(paths);
    m_job.digests = std::move(digests);
    m_job.digestsBeside = std::move(beside);
    return true;
}

bool RunController::StartRun(bool upperCase, uint64_t now) {
    if (!MayStartRun()) {
        return false;
    }
    m_job.MarkStarting(upperCase);
    m_runStart = now;
    m_recordsBeforeRun = m_job.results.size();
    m_textChanged = false;
    try {
        m_worker = std::thread([this] {
            const ReadingThread::Scope reading(m_reads);
            HashThreadProc(&m_job);
        });
    } catch (const std::system_error&) {
        // Without this a failed start would leave the run active for good.
        m_job.running = false;
        return false;
    }
    return true;
}

void RunController::RequestStop() {
    if (m_job.running) {
        // Set before the read is cancelled, so that a worker woken by the cancel finds the
        // request.
        m_job.stopRequested = true;
        m_reads.CancelRead();
    }
}

bool RunController::RequestClose() {
    if (!IsRunActive()) {
        return true;
    }
    m_closeAfterStop = true;
    RequestStop();
    return false;
}

// The worker has made its last bridge call and is at most returning, so the
// wait is short.
bool RunController::OnRunEnded() {
    CollectWorker();
    return std::exchange(m_closeAfterStop, false);
}

void RunController::CollectWorker() {
    if (m_worker.joinable()) {
        m_worker.join();
    }
}

RecordRange RunController::LastRunResults() const {
    // The cap keeps the iterator inside the list: with 5 records noted and 2 left, the range is
    // empty.
    const size_t before = std::min(m_recordsBeforeRun, m_job.results.size());
    return {std::next(m_job.results.begin(), static_cast<std::ptrdiff_t>(before)),
            m_job.results.end()};
}

bool RunController::ClearResults() {
    if (IsRunActive()) {
        return false;
    }
    m_job.results.clear();
    m_recordsBeforeRun = 0;
    return true;
}

float RunController::ElapsedSeconds(uint64_t now) const {
    return static_cast<float>(now - m_runStart) / 1000.0f;
}

std::optional<float> RunController::ElapsedAtTick(uint64_t now) const {
    if (!IsRunActive()) {
        return std::nullopt;
    }
    return ElapsedSeconds(now);
}

bool RunController::ShouldPublish(uint64_t now, bool noticesWaiting) {
    // A refusal leaves the text marked as changed, so a later call can publish it. At an interval
    // of 250 and a last publication at 1000, 1249 is refused and 1250 passes.
    if (noticesWaiting || now - m_lastPublished < m_publishIntervalMs) {
        return false;
    }
    return TakeUnpublishedText(now);
}

bool RunController::TakeUnpublishedText(uint64_t now) {
    if (!m_textChanged) {
        return false;
    }
    m_textChanged = false;
    m_lastPublished = now;
    return true;
}
