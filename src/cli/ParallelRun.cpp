#include "cli/ParallelRun.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// Outcomes finished but not yet delivered, per thread, before a thread that
// is ahead waits for the one that holds up the order.
constexpr size_t WAITING_PER_THREAD = 8;

class OrderedOutcomes {
  public:
    OrderedOutcomes(size_t count, size_t window) : m_count(count), m_slots(window) {}

    // The next file index to hash, or nullopt when all are taken.
    std::optional<size_t> Take() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock,
                       [&] { return m_next >= m_count || m_next < m_delivered + m_slots.size(); });
        if (m_next >= m_count) {
            return std::nullopt;
        }
        return m_next++;
    }

    // Stores the outcome; the thread that finds the next one in order ready
    // delivers it and every one after it that is ready too, so no thread is
    // woken for each file just to print it.
    void Put(size_t index, FileOutcome&& outcome, const DeliverOutcome& deliver) {
        std::unique_lock lock(m_mutex);
        m_slots[index % m_slots.size()] = std::move(outcome);
        if (m_delivering) {
            return;
        }
        m_delivering = true;
        // Slots hold only indices from m_delivered on (Take keeps to the window).
        while (auto& slot = m_slots[m_delivered % m_slots.size()]) {
            const size_t index = m_delivered;
            FileOutcome next = std::move(*slot);
            slot.reset();
            lock.unlock();
            deliver(index, next);
            lock.lock();
            ++m_delivered;
            m_changed.notify_all();
        }
        m_delivering = false;
    }

  private:
    const size_t m_count;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::optional<FileOutcome>> m_slots; // index modulo the window
    size_t m_next = 0;
    size_t m_delivered = 0;
    bool m_delivering = false;
};

} // namespace

void HashFilesInOrder(const std::vector<std::u16string>& paths, unsigned jobs, bool upperCase,
                      const DeliverOutcome& deliver) {
    // One file alone may use the MD5 helper; several keep the cores busy themselves.
    const bool digestHelper = paths.size() == 1;
    if (jobs <= 1 || paths.size() <= 1) {
        for (size_t i = 0; i < paths.size(); ++i) {
            FileOutcome outcome = HashOneFile(paths[i], upperCase, digestHelper);
            deliver(i, outcome);
        }
        return;
    }
    const size_t threadCount = std::min<size_t>(jobs, paths.size());
    OrderedOutcomes outcomes(paths.size(), threadCount * WAITING_PER_THREAD);
    const auto hashUntilAllTaken = [&] {
        while (const auto index = outcomes.Take()) {
            outcomes.Put(*index, HashOneFile(paths[*index], upperCase, false), deliver);
        }
    };
    // The calling thread is one of the hashing threads.
    std::vector<std::jthread> others;
    for (size_t t = 1; t < threadCount; ++t) {
        others.emplace_back(hashUntilAllTaken);
    }
    hashUntilAllTaken();
}
