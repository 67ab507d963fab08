/*
 * Hashes a file's blocks with one BLAKE2b engine, either on the caller's thread or, through
 * copies, on a helper thread. Update picks the way for each block: HelperRunning tries to get a
 * helper, and Queue hands it the blocks in order. Whatever else touches the engine waits for the
 * helper first, so two threads never use it at once.
 */
#include "engine/digest/Blake2bStream.h"

#include "engine/HashJob.h"

#include <atomic>
#include <cstring>
#include <system_error>
#include <thread>

namespace {

// The helpers of all streams in the process.
std::atomic<unsigned> g_helperCount{0};

} // namespace

Blake2bStream::~Blake2bStream() {
    if (m_helper) {
        m_helper.reset();
        g_helperCount.fetch_sub(1, std::memory_order_relaxed);
    }
}

void Blake2bStream::Init() {
    if (m_helper) {
        m_helper->Wait();
    }
    m_engine.Init();
}

void Blake2bStream::Update(const uint8_t* data, size_t length) {
    const bool wholeBlock = length == READ_BLOCK_SIZE;
    // A short last block still goes to a helper that exists, but does not start one.
    if ((m_helper || wholeBlock) && length <= READ_BLOCK_SIZE && HelperRunning()) {
        return Queue(data, length);
    }
    if (m_helper) {
        m_helper->Wait();
    }
    m_engine.Update(data, length);
}

std::string Blake2bStream::FinalText() {
    if (m_helper) {
        m_helper->Wait();
    }
    m_engine.Final();
    return m_engine.Text();
}

bool Blake2bStream::HelperRunning() {
    if (m_helper || m_noHelper) {
        return m_helper != nullptr;
    }
    // At most one helper per core but the caller's; a file refused one is
    // hashed on the caller's thread to its end.
    m_noHelper = true;
    // With 8 cores an old count of 6 passes as 7, and an old count of 7 is refused as 8.
    if (g_helperCount.fetch_add(1, std::memory_order_relaxed) + 1 >=
        std::thread::hardware_concurrency()) {
        g_helperCount.fetch_sub(1, std::memory_order_relaxed);
        return false;
    }
    try {
        m_helper = std::make_unique<DigestHelperThread>(
            [this](const uint8_t* data, uint32_t length) { m_engine.Update(data, length); });
    } catch (const std::system_error&) {
        g_helperCount.fetch_sub(1, std::memory_order_relaxed); // only slower
        return false;
    }
    m_noHelper = false;
    return true;
}

void Blake2bStream::Queue(const uint8_t* data, size_t length) {
    std::unique_ptr<uint8_t[]>& copy = m_copies[m_nextCopy];
    if (!copy) {
        copy = std::make_unique_for_overwrite<uint8_t[]>(READ_BLOCK_SIZE);
    }
    // An unused copy has ticket 0, which is met at once; a used one must be hashed before it is
    // overwritten.
    m_helper->WaitFor(m_copyTickets[m_nextCopy]);
    std::memcpy(copy.get(), data, length);
    m_copyTickets[m_nextCopy] = m_helper->Start(copy.get(), static_cast<uint32_t>(length));
    m_nextCopy = (m_nextCopy + 1) % COPY_COUNT;
}
