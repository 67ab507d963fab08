#include "engine/digest/Blake2bStream.h"

#include "engine/HashJob.h"

#include <cstring>
#include <system_error>
#include <thread>

void Blake2bStream::Init() {
    if (m_helper) {
        m_helper->Wait();
    }
    m_engine.Init();
}

void Blake2bStream::Update(const uint8_t* data, size_t length) {
    const bool wholeBlock = length == READ_BLOCK_SIZE;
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
    m_noHelper = std::thread::hardware_concurrency() <= 1;
    try {
        if (!m_noHelper) {
            m_helper = std::make_unique<DigestHelperThread>(
                [this](const uint8_t* data, uint32_t length) { m_engine.Update(data, length); });
        }
    } catch (const std::system_error&) {
        m_noHelper = true; // no thread to be had: hashed on the caller's, only slower
    }
    return m_helper != nullptr;
}

void Blake2bStream::Queue(const uint8_t* data, size_t length) {
    std::unique_ptr<uint8_t[]>& copy = m_copies[m_nextCopy];
    if (!copy) {
        copy = std::make_unique_for_overwrite<uint8_t[]>(READ_BLOCK_SIZE);
    }
    m_helper->WaitFor(m_copyTickets[m_nextCopy]);
    std::memcpy(copy.get(), data, length);
    m_copyTickets[m_nextCopy] = m_helper->Start(copy.get(), static_cast<uint32_t>(length));
    m_nextCopy = (m_nextCopy + 1) % COPY_COUNT;
}
