#include "engine/digest/DigestHelperThread.h"

#include <immintrin.h>
#include <utility>

namespace {

// The other side usually answers within microseconds, so a short spin saves
// the cost of sleeping and waking; after it the waiter sleeps.
constexpr int SPIN_LIMIT = 2000;

} // namespace

DigestHelperThread::DigestHelperThread(Work work)
    : m_work(std::move(work)), m_thread([this] { Run(); }) {}

DigestHelperThread::~DigestHelperThread() {
    Wait();
    m_stopping = true;
    Advance(m_postedCount, m_workPosted);
    m_thread.join();
}

uint64_t DigestHelperThread::Start(const uint8_t* data, uint32_t length) {
    const uint64_t posted = m_postedCount.load(std::memory_order_relaxed);
    if (posted >= QUEUE_LENGTH) {
        WaitFor(posted - QUEUE_LENGTH + 1);
    }
    m_queue[posted % QUEUE_LENGTH] = {data, length};
    Advance(m_postedCount, m_workPosted);
    return posted + 1;
}

void DigestHelperThread::WaitFor(uint64_t ticket) {
    AwaitCount(m_doneCount, ticket, m_workDone);
}

void DigestHelperThread::Wait() {
    WaitFor(m_postedCount.load(std::memory_order_relaxed));
}

void DigestHelperThread::Run() {
    for (uint64_t done = 0;; ++done) {
        AwaitCount(m_postedCount, done + 1, m_workPosted);
        if (m_stopping) {
            return;
        }
        const Block& block = m_queue[done % QUEUE_LENGTH];
        m_work(block.data, block.length);
        Advance(m_doneCount, m_workDone);
    }
}

void DigestHelperThread::AwaitCount(const std::atomic<uint64_t>& counter, uint64_t target,
                                    std::condition_variable& signal) {
    for (int i = 0; i < SPIN_LIMIT; ++i) {
        if (counter.load(std::memory_order_acquire) >= target) {
            return;
        }
        _mm_pause();
    }
    std::unique_lock lock(m_mutex);
    signal.wait(lock, [&] { return counter.load(std::memory_order_acquire) >= target; });
}

// The count changes under the lock, so a waiter that has just found it
// unchanged is already waiting when the signal comes.
void DigestHelperThread::Advance(std::atomic<uint64_t>& counter, std::condition_variable& signal) {
    {
        std::lock_guard lock(m_mutex);
        counter.fetch_add(1, std::memory_order_release);
    }
    signal.notify_one();
}
