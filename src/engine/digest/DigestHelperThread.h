#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

// Runs one digest engine's updates on a thread of its own, so that the caller
// can feed the other engines from the same buffer meanwhile. The thread lives
// as long as the object and sleeps while there is no work.
class DigestHelperThread {
  public:
    using Work = std::function<void(const uint8_t* data, uint32_t length)>;

    explicit DigestHelperThread(Work work);
    ~DigestHelperThread();
    DigestHelperThread(const DigestHelperThread&) = delete;
    DigestHelperThread& operator=(const DigestHelperThread&) = delete;

    // Hands the block over and returns at once; data must stay valid and
    // unchanged until Wait returns.
    void Start(const uint8_t* data, uint32_t length);
    // Returns when the block handed over by the last Start has been done.
    void Wait();

  private:
    void Run();
    void AwaitCount(const std::atomic<uint64_t>& counter, uint64_t target,
                    std::condition_variable& signal);
    void Advance(std::atomic<uint64_t>& counter, std::condition_variable& signal);

    Work m_work;
    std::mutex m_mutex;
    std::condition_variable m_workPosted;
    std::condition_variable m_workDone;
    std::atomic<uint64_t> m_postedCount{0};
    std::atomic<uint64_t> m_doneCount{0};
    // Written by the caller before it advances m_postedCount, read by the
    // thread after it sees the new count.
    const uint8_t* m_data = nullptr;
    uint32_t m_length = 0;
    bool m_stopping = false;
    std::thread m_thread; // last, so it starts after everything it uses
};
