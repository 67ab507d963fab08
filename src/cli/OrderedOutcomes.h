#pragma once
#include "cli/FileOutcome.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

using DeliverOutcome = std::function<void(size_t index, FileOutcome& outcome)>;

// Hands out file indexes to hashing threads and delivers their outcomes in
// index order. At most `window` files are taken and not yet delivered, so
// finished outcomes waiting for an earlier one stay few.
class OrderedOutcomes {
  public:
    OrderedOutcomes(size_t count, size_t window) : m_count(count), m_slots(window) {}

    // The next file index to hash, or nullopt when all are taken. When the
    // window is full it waits, or with wait false returns nullopt at once: a
    // thread that holds files in flight must not wait for itself.
    std::optional<size_t> Take(bool wait = true);

    // Stores the outcome; the thread that finds the next one in order ready
    // delivers it and every one after it that is ready too, so no thread is
    // woken for each file just to print it.
    void Put(size_t index, FileOutcome&& outcome, const DeliverOutcome& deliver);

  private:
    bool WindowOpen() const { return m_next < m_delivered + m_slots.size(); }

    const size_t m_count;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::optional<FileOutcome>> m_slots; // index modulo the window
    size_t m_next = 0;
    size_t m_delivered = 0;
    bool m_delivering = false;
};
