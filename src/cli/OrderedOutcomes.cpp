#include "cli/OrderedOutcomes.h"

#include <algorithm>

OrderedOutcomes::OrderedOutcomes(NextPath nextPath, size_t window)
    : m_nextPath(std::move(nextPath)), m_window(std::max<size_t>(window, 1)),
      m_slots(std::make_unique<Slot[]>(m_window)) {}

bool OrderedOutcomes::Take(size_t most, FileBatch& batch, bool wait) {
    most = std::clamp<size_t>(most, 1, m_window);
    batch.paths.clear();
    std::unique_lock lock(m_mutex);
    // Whether any file is left is known before waiting for room for it.
    if (!m_ahead && !m_exhausted && Room() == 0) {
        m_ahead = NextPathOrEnd();
    }
    const auto filesLeft = [&] { return m_ahead || !m_exhausted; };
    if (filesLeft() && Room() == 0) {
        if (!wait) {
            return false;
        }
        ++m_waiting;
        while (filesLeft() && Room() < most) {
            m_wakeAt = m_next + most - m_window;
            m_roomMade.wait(lock);
        }
        --m_waiting;
    }
    const size_t count = std::min(most, Room());
    if (m_ahead && count != 0) {
        batch.paths.push_back(std::move(*m_ahead));
        m_ahead.reset();
    }
    while (!m_exhausted && batch.paths.size() < count) {
        std::optional<std::u16string> path = NextPathOrEnd();
        if (!path) {
            break;
        }
        batch.paths.push_back(std::move(*path));
    }
    batch.first = m_next;
    m_next += batch.paths.size();
    return !batch.paths.empty();
}

std::optional<std::u16string> OrderedOutcomes::NextPathOrEnd() {
    std::optional<std::u16string> path = m_nextPath();
    if (!path) {
        m_exhausted = true;
        m_roomMade.notify_all();
    }
    return path;
}

void OrderedOutcomes::Put(size_t index, FileOutcome&& outcome, const DeliverOutcome& deliver) {
    Slot& slot = m_slots[index % m_window];
    slot.outcome = std::move(outcome);
    slot.ready = true;
    // Only the next outcome in order can start a delivery: a later one is
    // delivered by whoever delivers that one, and one put while another
    // thread delivers is left to it, which looks once more before it stops.
    // Most puts so end here without writing to what every thread shares.
    if (index != m_delivered || m_delivering) {
        return;
    }
    DeliverReady(deliver);
}

// One thread delivers at a time. One that finds another delivering leaves its
// outcome to it; the deliverer looks once more after it stops, so an outcome
// put meanwhile is not left behind.
void OrderedOutcomes::DeliverReady(const DeliverOutcome& deliver) {
    for (;;) {
        if (m_delivering.exchange(true)) {
            return;
        }
        size_t delivered = m_delivered.load(std::memory_order_relaxed);
        for (Slot* slot = &m_slots[delivered % m_window];
             slot->ready.load(std::memory_order_acquire); slot = &m_slots[delivered % m_window]) {
            deliver(delivered, slot->outcome);
            // The outcome is let go when the slot's next index is put, on the
            // putting thread: freeing it here would add to the one thread's
            // work that all the others wait for.
            slot->ready.store(false, std::memory_order_relaxed);
            // The slot is free for its next index from here on.
            m_delivered = ++delivered;
            WakeTakers(delivered);
        }
        m_delivering = false;
        if (!m_slots[delivered % m_window].ready) {
            return;
        }
    }
}

void OrderedOutcomes::WakeTakers(size_t delivered) {
    if (m_waiting != 0 && delivered >= m_wakeAt) {
        const std::lock_guard lock(m_mutex);
        m_roomMade.notify_all();
    }
}
