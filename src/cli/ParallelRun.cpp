#include "cli/ParallelRun.h"

#include "cli/LaneRun.h"
#include "engine/digest/MultiStreamDigests.h"
#include "platform/InputFile.h"

#include <algorithm>
#include <deque>
#include <thread>

namespace {

// Outcomes finished but not yet delivered, per thread (whole files) or per
// lane, before a thread that is ahead waits for the one that holds up the
// order. In lanes, small files finish many at a time beside a large one
// taken before them, and fewer would leave lanes idle.
constexpr size_t WAITING_PER_THREAD = 8;
constexpr size_t WAITING_PER_LANE = 6;
// Files a thread takes at once: enough that taking costs little per file,
// few enough that files of a whole-file thread do not wait long behind a
// large one taken with them.
constexpr size_t FILES_PER_TAKE_IN_LANES = 32;
constexpr size_t FILES_PER_TAKE_WHOLE = 4;
// Takes a thread may be ahead of the one that holds up the order: a thread
// the system sets aside for a while leaves the others room to go on.
constexpr size_t TAKES_AHEAD = 8;

// Files each thread holds at once in the multi-stream engine, or 0 when whole
// files one after another are faster.
size_t LaneFilesPerThread(const MultiStreamDigests* engine, size_t fileCount, size_t threadCount) {
    if (engine == nullptr) {
        return 0;
    }
    const size_t share = (fileCount + threadCount - 1) / threadCount;
    const size_t perThread = std::min(engine->LaneCount(), share);
    return perThread >= engine->FewestWorthRunning() ? perThread : 0;
}

// The paths read ahead to choose how to hash, then the rest as asked for.
class PathsAhead {
  public:
    PathsAhead(const NextPath& nextPath, size_t atMost) : m_nextPath(nextPath) {
        while (m_ahead.size() < atMost) {
            std::optional<std::u16string> path = m_nextPath();
            if (!path) {
                m_ended = true;
                return;
            }
            m_ahead.push_back(std::move(*path));
        }
    }

    // The number of paths when all were read ahead, else at least atMost.
    size_t CountAtLeast() const { return m_ahead.size(); }
    bool AllAhead() const { return m_ended; }

    std::optional<std::u16string> Next() {
        if (m_ahead.empty()) {
            return m_ended ? std::nullopt : m_nextPath();
        }
        std::u16string path = std::move(m_ahead.front());
        m_ahead.pop_front();
        return path;
    }

  private:
    const NextPath& m_nextPath;
    std::deque<std::u16string> m_ahead;
    bool m_ended = false;
};

void HashInTurn(PathsAhead& paths, const DigestsWanted& digests, OutcomeForm form,
                const DeliverOutcome& deliver) {
    // One file alone may use the MD5 helper; several keep the cores busy themselves.
    const bool digestHelper = paths.AllAhead() && paths.CountAtLeast() == 1;
    size_t index = 0;
    while (std::optional<std::u16string> path = paths.Next()) {
        FileOutcome outcome = HashOneFile(*path, digests.Of(index), form, digestHelper);
        deliver(index++, outcome);
    }
}

void HashWholeFiles(OrderedOutcomes& outcomes, const DigestsWanted& digests, OutcomeForm form,
                    const DeliverOutcome& deliver) {
    FileBatch batch;
    while (outcomes.Take(FILES_PER_TAKE_WHOLE, batch)) {
        for (size_t i = 0; i < batch.paths.size(); ++i) {
            const size_t index = batch.first + i;
            outcomes.Put(index, HashOneFile(batch.paths[i], digests.Of(index), form, false),
                         deliver);
        }
    }
}

void HashInOrder(const NextPath& nextPath, const DigestsWanted& digests, unsigned jobs,
                 OutcomeForm form, const DeliverOutcome& deliver) {
    const std::unique_ptr<MultiStreamDigests> engine = MakeMultiStreamDigests();
    const size_t threadsWanted = std::max(jobs, 1u);
    // Enough paths to choose as for a known number of files.
    PathsAhead paths(nextPath, threadsWanted * (engine ? engine->LaneCount() : 1) + 1);
    if (threadsWanted == 1 || paths.CountAtLeast() <= 1) {
        HashInTurn(paths, digests, form, deliver);
        return;
    }
    const size_t threadCount = std::min(threadsWanted, paths.CountAtLeast());
    const size_t laneFiles = LaneFilesPerThread(engine.get(), paths.CountAtLeast(), threadCount);
    const size_t perTake = laneFiles != 0 ? FILES_PER_TAKE_IN_LANES : FILES_PER_TAKE_WHOLE;
    const size_t waiting = laneFiles != 0 ? laneFiles * WAITING_PER_LANE : WAITING_PER_THREAD;
    OrderedOutcomes outcomes([&paths] { return paths.Next(); },
                             threadCount * (TAKES_AHEAD * perTake + waiting));
    const auto hashUntilAllTaken = [&] {
        OpenFilesForThisThreadOnly();
        if (laneFiles != 0) {
            HashFilesInLanes(outcomes, digests, form, laneFiles, perTake, deliver);
        } else {
            HashWholeFiles(outcomes, digests, form, deliver);
        }
    };
    // The calling thread is one of the hashing threads.
    std::vector<std::jthread> others;
    for (size_t t = 1; t < threadCount; ++t) {
        others.emplace_back(hashUntilAllTaken);
    }
    hashUntilAllTaken();
}

} // namespace

void HashFilesInOrder(const NextPath& nextPath, AlgorithmSet digests, unsigned jobs,
                      OutcomeForm form, const DeliverOutcome& deliver) {
    HashInOrder(nextPath, {{}, digests}, jobs, form, deliver);
}

void HashFilesInOrder(const std::vector<std::u16string>& paths,
                      std::span<const AlgorithmSet> digests, unsigned jobs, OutcomeForm form,
                      const DeliverOutcome& deliver) {
    size_t next = 0;
    HashInOrder(
        [&]() -> std::optional<std::u16string> {
            return next < paths.size() ? std::optional(paths[next++]) : std::nullopt;
        },
        {digests, std::nullopt}, jobs, form, deliver);
}
