/*
 * Keeps delivery in index order and limits how far hashing runs ahead of it, with one mutex over
 * all the counters and slots. Take advances m_next inside the window; Put fills a slot and, unless
 * another thread is already delivering, empties the run of ready slots, which opens the window
 * again.
 */
#include "cli/OrderedOutcomes.h"

std::optional<size_t> OrderedOutcomes::Take(bool wait) {
    std::unique_lock lock(m_mutex);
    if (wait) {
        m_changed.wait(lock, [&] { return m_next >= m_count || WindowOpen(); });
    }
    if (m_next >= m_count || !WindowOpen()) {
        return std::nullopt;
    }
    return m_next++;
}

void OrderedOutcomes::Put(size_t index, FileOutcome&& outcome, const DeliverOutcome& deliver) {
    std::unique_lock lock(m_mutex);
    m_slots[index % m_slots.size()] = std::move(outcome);
    if (m_delivering) {
        return;
    }
    m_delivering = true;
    // Slots hold only indices from m_delivered on (Take keeps to the window).
    while (auto& slot = m_slots[m_delivered % m_slots.size()]) {
        const size_t delivered = m_delivered;
        FileOutcome next = std::move(*slot);
        slot.reset();
        // Unlocked during the call so that other threads can take and store meanwhile;
        // m_delivering keeps them from delivering too.
        lock.unlock();
        deliver(delivered, next);
        lock.lock();
        ++m_delivered;
        m_changed.notify_all();
    }
    m_delivering = false;
}
