/*
 * Plans a check of checksum lists on a background thread, one read at a time. Start launches it,
 * onRead announces the result on that thread, and Take collects it.
 */
#include "app/ListReading.h"

#include <utility>

ListReading::~ListReading() {
    // Set before the join, so that PlanCheckOf, which is given the flag's address, can see it
    // while the destructor waits.
    m_abandoned = true;
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

bool ListReading::Start(std::vector<std::u16string> lists, std::function<void()> onRead,
                        KeySet keys) {
    if (IsReading()) {
        return false;
    }
    // The last read handed its plan over and is at most returning from `onRead`.
    if (m_thread.joinable()) {
        m_thread.join();
    }
    m_reading = true;
    m_thread = std::thread(
        [this, lists = std::move(lists), onRead = std::move(onRead), keys = std::move(keys)] {
            CheckPlan plan = PlanCheckOf(lists, &m_abandoned, keys);
            {
                // The lock is released before onRead runs, so a Take it prompts finds the plan
                // stored and the lock free.
                const std::lock_guard<std::mutex> lock(m_lock);
                m_plan = std::move(plan);
            }
            onRead();
        });
    return true;
}

std::optional<CheckPlan> ListReading::Take() {
    const std::lock_guard<std::mutex> lock(m_lock);
    if (!m_plan) {
        return std::nullopt;
    }
    m_reading = false;
    return std::exchange(m_plan, std::nullopt);
}
