#include "app/ListReading.h"

ListReading::~ListReading() {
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
    m_thread = std::thread(
        [this, lists = std::move(lists), onRead = std::move(onRead), keys = std::move(keys)] {
            CheckPlan plan = PlanCheckOf(lists, &m_abandoned, keys);
            {
                const std::lock_guard<std::mutex> lock(m_lock);
                m_plan = std::move(plan);
            }
            onRead();
        });
    return true;
}

CheckPlan ListReading::Take() {
    m_thread.join();
    const std::lock_guard<std::mutex> lock(m_lock);
    CheckPlan plan = std::move(*m_plan);
    m_plan.reset();
    return plan;
}
