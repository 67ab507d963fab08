#include "cli/LaneRun.h"

#include "cli/FileInFlight.h"
#include "engine/HashJob.h"
#include "engine/digest/MultiStreamDigests.h"

#include <algorithm>
#include <memory>

namespace {

class LaneRun {
  public:
    LaneRun(OrderedOutcomes& outcomes, const DigestsWanted& digests, OutcomeForm form,
            size_t filesAtOnce, size_t perTake, const DeliverOutcome& deliver)
        : m_outcomes(outcomes), m_digests(digests), m_form(form), m_perTake(perTake),
          m_deliver(deliver), m_lanes(MakeMultiStreamDigests()),
          m_files(std::min(filesAtOnce, m_lanes->LaneCount())), m_indexes(m_files.size()) {}

    void Run() {
        for (;;) {
            bool anyInFlight = false;
            for (size_t lane = 0; lane < m_files.size(); ++lane) {
                anyInFlight = Serve(lane, false) || anyInFlight;
            }
            // Holding no file, the thread may wait for the window to open.
            if (!anyInFlight && !Serve(0, true)) {
                return;
            }
            m_lanes->Run();
        }
    }

  private:
    // Takes the lane's file as far as it goes without the engine, taking new files
    // into the lane as they complete; true while a file holds the lane.
    bool Serve(size_t lane, bool wait) {
        for (;;) {
            switch (m_lanes->State(lane)) {
            case LaneState::Queued:
                return true;
            case LaneState::Done:
                m_files[lane].Finish(m_lanes->TakeTexts(lane));
                Deliver(lane);
                break;
            case LaneState::Hungry:
                if (ReadInto(lane)) {
                    return true;
                }
                break;
            case LaneState::Free:
                if (!StartNext(lane, wait)) {
                    return false;
                }
                break;
            }
        }
    }

    // False when no file could be taken.
    bool StartNext(size_t lane, bool wait) {
        if (m_taken == m_batch.paths.size()) {
            m_taken = 0;
            if (!m_outcomes.Take(m_perTake, m_batch, wait)) {
                return false;
            }
        }
        const size_t index = m_batch.first + m_taken;
        m_indexes[lane] = index;
        const AlgorithmSet digests = m_digests.Of(index);
        FileInFlight& file = m_files[lane];
        const bool opened = file.Open(m_batch.paths[m_taken++], digests);
        if (opened && digests.HasRecorded()) {
            m_lanes->Start(lane);
            return true;
        }
        if (opened) {
            file.ReadAlone();
        }
        Deliver(lane);
        return true;
    }

    // Reads the lane's file on into its lane; false when the read failed.
    bool ReadInto(size_t lane) {
        FileInFlight& file = m_files[lane];
        const auto count = file.ReadNext();
        if (!count) {
            m_lanes->Abandon(lane);
            Deliver(lane);
            return false;
        }
        m_lanes->Feed(lane, file.Block(), *count, *count < READ_BLOCK_SIZE);
        return true;
    }

    // The block is the final record's, as for a file the worker hashed.
    void Deliver(size_t lane) {
        m_outcomes.Put(m_indexes[lane], OutcomeOf(std::move(m_files[lane].Record()), m_form),
                       m_deliver);
    }

    OrderedOutcomes& m_outcomes;
    const DigestsWanted& m_digests;
    const OutcomeForm m_form;
    const size_t m_perTake;
    const DeliverOutcome& m_deliver;
    std::unique_ptr<MultiStreamDigests> m_lanes;
    std::vector<FileInFlight> m_files; // one per lane in use
    std::vector<size_t> m_indexes;     // the file index each lane holds
    FileBatch m_batch;                 // files taken, those from m_taken on not yet started
    size_t m_taken = 0;
};

} // namespace

void HashFilesInLanes(OrderedOutcomes& outcomes, const DigestsWanted& digests, OutcomeForm form,
                      size_t filesAtOnce, size_t perTake, const DeliverOutcome& deliver) {
    LaneRun(outcomes, digests, form, filesAtOnce, perTake, deliver).Run();
}
