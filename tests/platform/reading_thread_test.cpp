#include "platform/ReadingThread.h"
#include "support/PipeServer.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

constexpr DWORD WAIT_LIMIT_MS = 30000;
constexpr DWORD RETRY_MS = 20;

// A thread that enters `reads` and reads from a pipe no one writes to: the
// read waits until it is ended.
class BlockedReader {
  public:
    BlockedReader(ReadingThread& reads, const std::u16string& pipe)
        : m_done(CreateEventW(nullptr, TRUE, FALSE, nullptr)), m_thread([this, &reads, pipe] {
              const ReadingThread::Scope reading(reads);
              const HANDLE client =
                  CreateFileW(reinterpret_cast<const wchar_t*>(pipe.c_str()), GENERIC_READ, 0,
                              nullptr, OPEN_EXISTING, 0, nullptr);
              char byte = 0;
              DWORD count = 0;
              m_opened = client != INVALID_HANDLE_VALUE;
              if (m_opened && !ReadFile(client, &byte, 1, &count, nullptr)) {
                  m_readError = GetLastError();
              }
              CloseHandle(client);
              SetEvent(m_done);
          }) {}
    ~BlockedReader() {
        Join();
        CloseHandle(m_done);
    }
    BlockedReader(const BlockedReader&) = delete;
    BlockedReader& operator=(const BlockedReader&) = delete;

    // The read may not have begun when a cancel comes, which then ends
    // nothing: cancels are repeated until the read has ended.
    bool EndWith(ReadingThread& reads) const {
        for (DWORD waited = 0; waited < WAIT_LIMIT_MS; waited += RETRY_MS) {
            reads.CancelRead();
            if (WaitForSingleObject(m_done, RETRY_MS) == WAIT_OBJECT_0) {
                return true;
            }
        }
        return false;
    }
    void Join() {
        if (m_thread.joinable()) {
            m_thread.join();
        }
    }
    bool Opened() const { return m_opened; }
    DWORD ReadError() const { return m_readError; }

  private:
    HANDLE m_done;
    std::atomic<bool> m_opened{false};
    std::atomic<DWORD> m_readError{0};
    std::thread m_thread;
};

TEST(ReadingThreadTest, CancelEndsAReadThatWaitsOnAPipe) {
    ReadingThread reads;
    const std::u16string name = PrivatePipeName(u"reading-thread");
    auto server = std::make_unique<PipeServer>(name, 1);
    ASSERT_TRUE(server->IsListening());
    BlockedReader reader(reads, name);
    const bool ended = reader.EndWith(reads);
    // Closing the server lets a read that was not ended go, so the reader's
    // thread is collected either way.
    server.reset();
    reader.Join();
    EXPECT_TRUE(ended) << "the read still waited";
    EXPECT_TRUE(reader.Opened());
    EXPECT_EQ(reader.ReadError(), static_cast<DWORD>(ERROR_OPERATION_ABORTED));
}

} // namespace
