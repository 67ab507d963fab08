#include "engine/FileDigests.h"
#include "engine/FileRecorder.h"
#include "engine/HashJob.h"
#include "engine/UIBridgeBase.h"
#include "platform/InputFile.h"

#include <chrono>
#include <optional>
#include <thread>

namespace {

// Progress on the bridge's scale: 64-bit product, unsigned division, the
// result taken as a signed 32-bit value.
int32_t ScaledProgress(int max, uint64_t done, uint64_t total) {
    if (total == 0) {
        return max;
    }
    return static_cast<int32_t>(static_cast<uint64_t>(static_cast<int64_t>(max)) * done / total);
}

// How the reading of a file ended; a failure has ended the record already.
enum class ReadEnd { Hashed, Failed, Stopped };

class HashRun {
  public:
    explicit HashRun(HashJob& job)
        : m_job(job), m_bridge(*job.bridge), m_digests(job.digestHelper) {}

    void Run() {
        Begin();
        m_bridge.CalcPreparing();
        if (m_job.preScan && m_job.fileCount < PRESCAN_LIMIT && !PreScan()) {
            return StopExit();
        }
        m_bridge.CalcPrepared();
        for (uint32_t i = 0; i < m_job.fileCount; ++i) {
            if (m_job.stopRequested || !HashFile(i)) {
                return StopExit();
            }
            m_fileCounter += PROGRESS_PERCENT;
        }
        FinishExit();
    }

  private:
    void Begin() {
        m_job.totalSize = 0;
        m_runBytes = 0;
        m_preScanned = false;
        m_sizes.assign(m_job.fileCount, 0);
        m_highestTotal = 0;
        m_fileCounter = PROGRESS_PERCENT;
    }

    bool PreScan() {
        m_preScanned = true;
        for (uint32_t i = 0; i < m_job.fileCount; ++i) {
            if (m_job.stopRequested) {
                return false;
            }
            InputFile file(PathAt(i));
            uint64_t size = 0;
            if (file.Open() && !file.GetLength(size)) {
                size = 0;
            }
            m_sizes[i] = size;
            m_job.totalSize += size;
        }
        return true;
    }

    const std::u16string& PathAt(uint32_t i) const {
        static const std::u16string none;
        return i < m_job.paths.size() ? m_job.paths[i] : none;
    }

    AlgorithmSet DigestsAt(uint32_t i) const {
        AlgorithmSet digests =
            i < m_job.digests.size() ? m_job.digests[i] : AlgorithmSet::Recorded();
        if (m_job.digestsBeside) {
            digests.Add(m_job.digestsBeside(PathAt(i), m_job.stopRequested));
        }
        return digests;
    }

    // False when a stop request ended the run inside the file; the file is
    // closed when this returns, whatever the outcome.
    bool HashFile(uint32_t i) {
        if (m_job.filePauseMs) {
            std::this_thread::sleep_for(std::chrono::milliseconds(m_job.filePauseMs));
        }
        const AlgorithmSet digests = DigestsAt(i);
        FileHashResult& record = m_job.results.emplace_back();
        FileRecorder file(record, PathAt(i), digests, m_job.versionRead);
        m_bridge.ShowFileName(record);
        switch (OpenAndRead(i, digests, file, record)) {
        case ReadEnd::Stopped:
            return false;
        case ReadEnd::Failed:
            m_bridge.ShowFileError(record);
            break;
        case ReadEnd::Hashed:
            EndHashed(file, record);
            break;
        }
        m_bridge.FileFinished();
        return true;
    }

    // Opens the file, takes its metadata and feeds all its blocks to the digests.
    ReadEnd OpenAndRead(uint32_t i, AlgorithmSet digests, FileRecorder& file,
                        FileHashResult& record) {
        if (!file.Open()) {
            return ReadEnd::Failed;
        }
        m_digests.Init(digests);
        m_bridge.UpdateFileProgress(0);
        if (!file.ReadMetadata()) {
            return ReadEnd::Failed;
        }
        CountLength(i, record.size);
        m_bridge.ShowFileMeta(record);
        return ReadBlocks(file, record.size);
    }

    void CountLength(uint32_t i, uint64_t size) {
        if (m_preScanned) {
            m_job.totalSize += size - m_sizes[i]; // modulo 2^64: a shrunk file lowers the total
            m_sizes[i] = size;
        } else {
            m_job.totalSize += size;
        }
    }

    // Each block goes to the digests before the next is read; a stop request
    // is honoured before every read.
    ReadEnd ReadBlocks(FileRecorder& file, uint64_t size) {
        int32_t highestFile = 0;
        std::optional<uint32_t> count;
        do {
            if (m_job.stopRequested) {
                return ReadEnd::Stopped;
            }
            // Blocks take turns, so MD5 of this one overlaps the next read.
            count = file.ReadBlock(m_digests.NextBlock());
            if (!count) {
                return ReadEnd::Failed;
            }
            m_digests.UpdateBlock(*count);
            m_runBytes += *count;
            AnnounceProgress(file.HashedBytes(), size, highestFile);
        } while (*count >= READ_BLOCK_SIZE);
        return ReadEnd::Hashed;
    }

    // The file's progress whenever it rises; the run's only in a pre-scanned
    // run, which knows its total.
    void AnnounceProgress(uint64_t fileBytes, uint64_t size, int32_t& highestFile) {
        const int max = m_bridge.GetProgressMax();
        const int32_t p = ScaledProgress(max, fileBytes, size);
        if (p > highestFile) {
            m_bridge.UpdateFileProgress(p);
            highestFile = p;
        }
        const int32_t q = ScaledProgress(max, m_runBytes, m_job.totalSize);
        if (m_preScanned && q > m_highestTotal) {
            m_highestTotal = q;
            m_bridge.UpdateTotalProgress(q);
        }
    }

    void EndHashed(FileRecorder& file, FileHashResult& record) {
        m_bridge.FileReadFinished();
        // The record's size becomes the count hashed; the total held the
        // length at opening for this file (modulo 2^64).
        m_job.totalSize += file.HashedBytes() - record.size;
        m_digests.Final();
        if (!m_preScanned) {
            m_bridge.UpdateTotalProgress(
                m_job.fileCount ? static_cast<int>(m_fileCounter / m_job.fileCount) : 0);
        }
        file.EndHashed({m_digests.Md5Text(), m_digests.Sha1Text(), m_digests.Sha256Text()},
                       m_digests.Crc32Text());
        m_bridge.ShowFileHash(record, m_job.upperCase);
    }

    void FinishExit() {
        m_bridge.CalcFinished();
        m_job.running = false;
    }

    void StopExit() {
        m_job.running = false;
        m_bridge.CalcStopped();
    }

    HashJob& m_job;
    UIBridgeBase& m_bridge;
    FileDigests m_digests;
    bool m_preScanned = false;
    std::vector<uint64_t> m_sizes;
    uint64_t m_runBytes = 0;
    int32_t m_highestTotal = 0;
    uint32_t m_fileCounter = PROGRESS_PERCENT;
};

} // namespace

unsigned HashThreadProc(HashJob* job) {
    try {
        HashRun(*job).Run();
    } catch (...) {
        // Out of memory or threads: end the run so `running` is never left set.
        job->running = false;
        job->bridge->CalcStopped();
    }
    return 0;
}
