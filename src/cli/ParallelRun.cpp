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
        m_changed.wait(lock, [&] { return m_next >= m_count || m_next < m_delivered + m_slots.size(); });
        if (m_next >= m_count)
            return std::nullopt;
        return m_next++;
    }

    void Put(size_t index, FileOutcome&& outcome) {
        {
            std::lock_guard lock(m_mutex);
            m_slots[index % m_slots.size()] = std::move(outcome);
        }
        m_changed.notify_all();
    }

    FileOutcome Next(size_t index) {
        std::optional<FileOutcome> outcome;
        {
            std::unique_lock lock(m_mutex);
            auto& slot = m_slots[index % m_slots.size()];
            m_changed.wait(lock, [&] { return slot.has_value(); });
            outcome.swap(slot);
            m_delivered = index + 1;
        }
        m_changed.notify_all();
        return std::move(*outcome);
    }

private:
    const size_t m_count;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::optional<FileOutcome>> m_slots; // index modulo the window
    size_t m_next = 0;
    size_t m_delivered = 0;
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
    std::vector<std::jthread> threads;
    for (size_t t = 0; t < threadCount; ++t) {
        threads.emplace_back([&] {
            while (const auto index = outcomes.Take())
                outcomes.Put(*index, HashOneFile(paths[*index], upperCase, false));
        });
    }
    for (size_t i = 0; i < paths.size(); ++i) {
        FileOutcome outcome = outcomes.Next(i);
        deliver(i, outcome);
    }
}
