#include "engine/FileDigests.h"

#include "engine/HashJob.h"
#include "engine/digest/Crc32.h"
#include "engine/digest/DigestHelperThread.h"
#include "engine/digest/DigestKernels.h"
#include "engine/digest/Md5.h"
#include "engine/digest/Sha1.h"
#include "engine/digest/Sha256.h"

#include <system_error>
#include <thread>

namespace {

// Below this a block is fed in turn: the handover would cost more than it saves.
constexpr uint32_t PARALLEL_MIN_LENGTH = 64 * 1024;

} // namespace

// MD5 is the slowest engine and one chain of dependent steps that cannot be
// split. On more than one core it runs alone on a helper thread, on the
// integer units only, while the caller reads the next blocks and does the
// rest: with the SHA extensions SHA-1 and SHA-256 in one interleaved kernel,
// then CRC-32. Without them SHA-1 and SHA-256 are each slower than MD5, so the
// helper takes SHA-1 as well. With no helper one kernel runs SHA-1 and SHA-256
// in MD5's shadow, the three at about MD5's speed. A message that wants only
// some of the four keeps the same split for those, and feeds the others nothing.
struct FileDigests::Impl {
    CMD5 md5;
    CSHA1 sha1;
    CSHA256 sha256;
    CCRC32 crc32;
    AlgorithmSet wanted = AlgorithmSet::Recorded();
    Sha1Sha256BlocksFn sha1Sha256 = nullptr;
    Md5Sha1Sha256BlocksFn md5Sha1Sha256 = nullptr;
    bool helperRunsSha1 = false;
    // A ring of blocks for the read loop, so the helper always has the next
    // one queued while the caller reads; each made on first use, so a run
    // without the helper, or of small files only, makes just the first.
    static constexpr size_t BLOCK_COUNT = DigestHelperThread::QUEUE_LENGTH;
    std::unique_ptr<uint8_t[]> blocks[BLOCK_COUNT];
    size_t nextBlock = 0;
    uint64_t blockTickets[BLOCK_COUNT] = {};    // the helper's ticket for each block's last use
    std::unique_ptr<DigestHelperThread> helper; // after the blocks: gone before them

    void AwaitHelper() {
        if (helper) {
            helper->Wait();
        }
    }

    bool Wants(AlgorithmId id) const { return wanted.Has(id); }

    bool HelperHasWork() const {
        return Wants(AlgorithmId::Md5) || (helperRunsSha1 && Wants(AlgorithmId::Sha1));
    }

    void UpdateInTurn(const uint8_t* data, uint32_t length) {
        AwaitHelper();
        if (wanted == AlgorithmSet::Recorded()) {
            md5.UpdateInStep(md5Sha1Sha256, data, length, sha1, sha256);
            crc32.Update(data, length);
            return;
        }
        // Some of the four, as a check of one algorithm's list asks: each alone.
        if (Wants(AlgorithmId::Md5)) {
            md5.Update(data, length);
        }
        if (Wants(AlgorithmId::Sha1)) {
            sha1.Update(data, length);
        }
        if (Wants(AlgorithmId::Sha256)) {
            sha256.Update(data, length);
        }
        if (Wants(AlgorithmId::Crc32)) {
            crc32.Update(data, length);
        }
    }

    std::string TextIfWanted(AlgorithmId id, const std::string& text) const {
        return Wants(id) ? text : std::string();
    }

    // Returns with the helper's share possibly still running over data.
    uint64_t StartUpdate(const uint8_t* data, uint32_t length) {
        const uint64_t ticket = helper->Start(data, length);
        UpdateCallerShare(data, length);
        return ticket;
    }

    void UpdateHelperShare(const uint8_t* data, uint32_t length) {
        if (Wants(AlgorithmId::Md5)) {
            md5.Update(data, length);
        }
        if (helperRunsSha1 && Wants(AlgorithmId::Sha1)) {
            sha1.Update(data, length);
        }
    }

    void UpdateCallerShare(const uint8_t* data, uint32_t length) {
        const bool sha1Here = !helperRunsSha1 && Wants(AlgorithmId::Sha1);
        if (sha1Here && Wants(AlgorithmId::Sha256)) {
            sha1.UpdateInStep(sha1Sha256, data, length, sha256);
        } else if (sha1Here) {
            sha1.Update(data, length);
        } else if (Wants(AlgorithmId::Sha256)) {
            sha256.Update(data, length);
        }
        if (Wants(AlgorithmId::Crc32)) {
            crc32.Update(data, length);
        }
    }
};

FileDigests::FileDigests(bool useHelper) : m_impl(std::make_unique<Impl>()) {
    if (!useHelper || std::thread::hardware_concurrency() <= 1) {
        return;
    }
    try {
        m_impl->helper = std::make_unique<DigestHelperThread>(
            [impl = m_impl.get()](const uint8_t* data, uint32_t length) {
                impl->UpdateHelperShare(data, length);
            });
    } catch (const std::system_error&) {
        // No thread to be had: the engines are fed in turn, only slower.
    }
}

FileDigests::~FileDigests() = default;

void FileDigests::Init(AlgorithmSet wanted) {
    m_impl->AwaitHelper();
    m_impl->wanted = wanted & AlgorithmSet::Recorded();
    m_impl->md5.Init();
    m_impl->sha1.Init();
    m_impl->sha256.Init();
    m_impl->crc32.Init();
    const DigestKernels& kernels = ActiveDigestKernels();
    m_impl->sha1Sha256 = kernels.sha1Sha256.fn;
    m_impl->md5Sha1Sha256 = kernels.md5Sha1Sha256.fn;
    m_impl->helperRunsSha1 = !kernels.sha1.accelerated;
}

uint8_t* FileDigests::NextBlock() {
    std::unique_ptr<uint8_t[]>& block = m_impl->blocks[m_impl->nextBlock];
    if (!block) {
        block = std::make_unique_for_overwrite<uint8_t[]>(READ_BLOCK_SIZE);
    }
    if (m_impl->helper) {
        m_impl->helper->WaitFor(m_impl->blockTickets[m_impl->nextBlock]);
    }
    return block.get();
}

void FileDigests::UpdateBlock(uint32_t length) {
    const uint8_t* block = m_impl->blocks[m_impl->nextBlock].get();
    if (!m_impl->helper || length < PARALLEL_MIN_LENGTH || !m_impl->HelperHasWork()) {
        m_impl->UpdateInTurn(block, length);
        return;
    }
    m_impl->blockTickets[m_impl->nextBlock] = m_impl->StartUpdate(block, length);
    m_impl->nextBlock = (m_impl->nextBlock + 1) % Impl::BLOCK_COUNT;
}

void FileDigests::Final() {
    m_impl->AwaitHelper();
    m_impl->md5.Final();
    m_impl->sha1.Final();
    m_impl->sha256.Final();
    m_impl->crc32.Final();
}

std::string FileDigests::Md5Text() const {
    return m_impl->TextIfWanted(AlgorithmId::Md5, m_impl->md5.Text());
}
std::string FileDigests::Sha1Text() const {
    return m_impl->TextIfWanted(AlgorithmId::Sha1, m_impl->sha1.Text());
}
std::string FileDigests::Sha256Text() const {
    return m_impl->TextIfWanted(AlgorithmId::Sha256, m_impl->sha256.Text());
}
std::string FileDigests::Crc32Text() const {
    return m_impl->TextIfWanted(AlgorithmId::Crc32, m_impl->crc32.Text());
}
