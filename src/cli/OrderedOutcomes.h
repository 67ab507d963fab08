#pragma once
#include "cli/FileOutcome.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

using DeliverOutcome = std::function<void(size_t index, FileOutcome& outcome)>;
// The next path to hash, or nullopt after the last.
using NextPath = std::function<std::optional<std::u16string>()>;

// Files taken together: indexes `first` on, one per path.
struct FileBatch {
    size_t first = 0;
    std::vector<std::u16string> paths;
};

// Hands out files in batches to hashing threads and delivers their outcomes
// in index order. At most `window` files are taken and not yet delivered, so
// finished outcomes waiting for an earlier one stay few and memory does not
// grow with the number of files. Only the taking of a batch locks; an outcome
// is put and delivered without a lock, and a waiting taker is woken only once
// the window has room for a batch.
class OrderedOutcomes {
  public:
    OrderedOutcomes(NextPath nextPath, size_t window);

    // Takes up to `most` next files into `batch`, in place of what it held;
    // false when none are left. When the window is full it waits for room
    // for `most`, or with wait false returns false at once: a thread that
    // holds files in flight must not wait for itself.
    bool Take(size_t most, FileBatch& batch, bool wait = true);

    // Stores the outcome; the thread that finds the next one in order ready
    // delivers it and every one after it that is ready too, so no thread is
    // woken for each file just to print it. A delivered outcome is dropped
    // when its slot takes the next.
    void Put(size_t index, FileOutcome&& outcome, const DeliverOutcome& deliver);

  private:
    struct Slot {
        FileOutcome outcome;
        std::atomic<bool> ready{false};
    };

    size_t Room() const { return m_delivered + m_window - m_next; }
    std::optional<std::u16string> NextPathOrEnd(); // with the lock held
    void DeliverReady(const DeliverOutcome& deliver);
    void WakeTakers(size_t delivered);

    NextPath m_nextPath;
    const size_t m_window;
    std::unique_ptr<Slot[]> m_slots; // index modulo the window
    std::mutex m_mutex;              // the taking of files
    std::condition_variable m_roomMade;
    size_t m_next = 0;
    std::optional<std::u16string> m_ahead; // asked for while the window was full
    bool m_exhausted = false;
    std::atomic<size_t> m_delivered{0};
    std::atomic<bool> m_delivering{false};
    std::atomic<size_t> m_waiting{0};
    std::atomic<size_t> m_wakeAt{0}; // the delivered count that makes room for a waiter
};
