#pragma once
#include "checksums/CheckPlan.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Reads checksum lists and plans their check on a thread of its own, so that
// the window answers at once, also to the WM_COPYDATA another process waits
// on, however large the lists.
class ListReading {
  public:
    ListReading() = default;
    // Ends a read in progress at its next block, and waits for that.
    ~ListReading();
    ListReading(const ListReading&) = delete;
    ListReading& operator=(const ListReading&) = delete;

    // Reads the lists (their signatures checked with `keys` when given) and
    // then calls `onRead` on the reader's thread; false, and nothing
    // started, while a read is in progress.
    bool Start(std::vector<std::u16string> lists, std::function<void()> onRead, KeySet keys = {});
    // From a start until its plan is taken.
    bool IsReading() const { return m_reading; }
    // The plan, once the reader has made it; this ends the read. Nothing while
    // it is still reading (a notice of `onRead`'s number posted by someone
    // else), and nothing waits for it.
    std::optional<CheckPlan> Take();

  private:
    bool m_reading = false;
    std::atomic<bool> m_abandoned = false;
    std::mutex m_lock;
    std::optional<CheckPlan> m_plan;
    std::thread m_thread;
};
