#include "engine/FileDigests.h"

#include "engine/digest/Crc32.h"
#include "engine/digest/DigestHelperThread.h"
#include "engine/digest/Md5.h"
#include "engine/digest/Sha1.h"
#include "engine/digest/Sha256.h"

#include <thread>

namespace {

// Below this a block is fed in turn: the handover would cost more than it saves.
constexpr uint32_t PARALLEL_MIN_LENGTH = 64 * 1024;

} // namespace

// MD5 is the slowest engine and cannot be split within a message, so on more
// than one core it runs on a helper thread while the caller does the other
// three, which together take about as long.
struct FileDigests::Impl {
    CMD5 md5;
    CSHA1 sha1;
    CSHA256 sha256;
    CCRC32 crc32;
    std::unique_ptr<DigestHelperThread> md5Helper;

    void UpdateOthers(const uint8_t* data, uint32_t length) {
        sha1.Update(data, length);
        sha256.Update(data, length);
        crc32.Update(data, length);
    }
};

FileDigests::FileDigests() : m_impl(std::make_unique<Impl>()) {
    if (std::thread::hardware_concurrency() > 1) {
        m_impl->md5Helper = std::make_unique<DigestHelperThread>(
            [md5 = &m_impl->md5](const uint8_t* data, uint32_t length) {
                md5->Update(data, length);
            });
    }
}

FileDigests::~FileDigests() = default;

void FileDigests::Init() {
    m_impl->md5.Init();
    m_impl->sha1.Init();
    m_impl->sha256.Init();
    m_impl->crc32.Init();
}

void FileDigests::Update(const uint8_t* data, uint32_t length) {
    if (!m_impl->md5Helper || length < PARALLEL_MIN_LENGTH) {
        m_impl->md5.Update(data, length);
        m_impl->UpdateOthers(data, length);
        return;
    }
    m_impl->md5Helper->Start(data, length);
    m_impl->UpdateOthers(data, length);
    m_impl->md5Helper->Wait();
}

void FileDigests::Final() {
    m_impl->md5.Final();
    m_impl->sha1.Final();
    m_impl->sha256.Final();
    m_impl->crc32.Final();
}

std::string FileDigests::Md5Text() const {
    return m_impl->md5.Text();
}
std::string FileDigests::Sha1Text() const {
    return m_impl->sha1.Text();
}
std::string FileDigests::Sha256Text() const {
    return m_impl->sha256.Text();
}
std::string FileDigests::Crc32Text() const {
    return m_impl->crc32.Text();
}
