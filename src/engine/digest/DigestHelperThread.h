#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

// Runs one digest engine's updates on a thread of its own, so that the caller
// can feed the other engines meanwhile. Blocks queue up, so the thread finds
// the next one waiting when it finishes one, however late the caller was to
// learn of it. The thread lives as long as the object and sleeps while there
// is no work.
class DigestHelperThread {
  public:
    using Work = std::function<void(const uint8_t* data, uint32_t length)>;
    static constexpr uint64_t QUEUE_LENGTH = 4;

    explicit DigestHelperThread(Work work);
    ~DigestHelperThread();
    DigestHelperThread(const DigestHelperThread&) = delete;
    DigestHelperThread& operator=(const DigestHelperThread&) = delete;

    // Queues the block, waiting first while the queue is full, and returns
    // its ticket; data must stay valid and unchanged until WaitFor(ticket)
    // has returned.
    uint64_t Start(const uint8_t* data, uint32_t length);
    // Returns when the block with this ticket, and every one before, is done.
    void WaitFor(uint64_t ticket);
    // Returns when every queued block is done.
    void Wait();

  private:
    struct Block {
        const uint8_t* data;
        uint32_t length;
    };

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
    // A slot is written by the caller before it advances m_postedCount, and
    // read by the thread after it sees the new count.
    Block m_queue[QUEUE_LENGTH] = {};
    bool m_stopping = false;
    std::thread m_thread; // last, so it starts after everything it uses
};
