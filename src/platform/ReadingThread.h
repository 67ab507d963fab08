#pragma once
#ifdef _WIN32
#include <mutex>
#endif

// A thread whose file reads another thread may end: a Stop must not wait for
// a read that waits on a stalled device. The reading thread enters for as
// long as its reads may be ended; CancelRead is safe from any other thread at
// any time, and ends only a read that has begun.
class ReadingThread {
  public:
    ReadingThread() = default;
    ~ReadingThread();
    ReadingThread(const ReadingThread&) = delete;
    ReadingThread& operator=(const ReadingThread&) = delete;

    // The calling thread's reads may be ended while the scope lives.
    class Scope {
      public:
        explicit Scope(ReadingThread& reads) : m_reads(reads) { m_reads.Enter(); }
        ~Scope() { m_reads.Leave(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        ReadingThread& m_reads;
    };

    // Ends the read the entered thread waits in, which then fails; nothing
    // when no thread is entered or it is not reading.
    void CancelRead();

  private:
    void Enter();
    void Leave();

#ifdef _WIN32
    std::mutex m_lock;
    // The entered thread's own handle, under the lock.
    void* m_thread = nullptr;
#endif
};
