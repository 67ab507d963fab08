#include "engine/FileDigests.h"
#include "engine/FileErrorMessage.h"
#include "engine/FileVersion.h"
#include "engine/HashJob.h"
#include "engine/UIBridgeBase.h"
#include "platform/InputFile.h"

#include <chrono>
#include <thread>

namespace {

std::u16string Widen(const std::string& ascii) {
    return {ascii.begin(), ascii.end()};
}

// Progress on the bridge's scale: 64-bit product, unsigned division, the
// result taken as a signed 32-bit value.
int32_t ScaledProgress(int max, uint64_t done, uint64_t total) {
    if (total == 0) {
        return max;
    }
    return static_cast<int32_t>(static_cast<uint64_t>(static_cast<int64_t>(max)) * done / total);
}

// How the reading of a file ended. A failure (open, length or read) carries
// its cause; a file read to its end, the count of bytes hashed.
struct ReadOutcome {
    enum class End { Hashed, Failed, Stopped };
    End end = End::Hashed;
    uint64_t hashedBytes = 0;
    FileError error{};

    static ReadOutcome Hashed(uint64_t bytes) { return {End::Hashed, bytes, {}}; }
    static ReadOutcome Failed(const FileError& error) { return {End::Failed, 0, error}; }
    static ReadOutcome Stopped() { return {End::Stopped, 0, {}}; }
};

class HashRun {
  public:
    explicit HashRun(HashJob& job)
        : m_job(job), m_bridge(*job.bridge), m_digests(job.digestHelper) {}

    void Run() {
        Begin();
        m_bridge.CalcPreparing();
        if (m_job.fileCount < PRESCAN_LIMIT && !PreScan()) {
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

    // False when a stop request ended the run inside the file.
    bool HashFile(uint32_t i) {
        if (m_job.filePauseMs) {
            std::this_thread::sleep_for(std::chrono::milliseconds(m_job.filePauseMs));
        }
        FileHashResult& record = AppendNamedRecord(i);
        const ReadOutcome read = OpenAndRead(i, record);
        switch (read.end) {
        case ReadOutcome::End::Stopped:
            return false;
        case ReadOutcome::End::Failed:
            EndFailed(record, read.error);
            break;
        case ReadOutcome::End::Hashed:
            EndHashed(record, read.hashedBytes);
            break;
        }
        m_bridge.FileFinished();
        return true;
    }

    FileHashResult& AppendNamedRecord(uint32_t i) {
        FileHashResult& record = m_job.results.emplace_back();
        record.state = ResultState::New;
        record.path = PathAt(i);
        record.state = ResultState::Named;
        m_bridge.ShowFileName(record);
        return record;
    }

    // Opens the file, takes its metadata and feeds all its blocks to the
    // digests; the file is closed when this returns, whatever the outcome.
    ReadOutcome OpenAndRead(uint32_t i, FileHashResult& record) {
        InputFile file(record.path);
        FileError error;
        if (!file.Open(&error)) {
            return ReadOutcome::Failed(error);
        }
        m_digests.Init();
        m_bridge.UpdateFileProgress(0);
        if (!ReadMetadata(i, file, record, error)) {
            return ReadOutcome::Failed(error);
        }
        m_bridge.ShowFileMeta(record);
        return ReadBlocks(file, record.size);
    }

    // False when the length cannot be had.
    bool ReadMetadata(uint32_t i, InputFile& file, FileHashResult& record, FileError& error) {
        int64_t time = 0;
        if (InputFile::GetModifiedTime(record.path, time)) {
            record.modifiedTime = FormatModifiedTime(time);
        }
        uint64_t size = 0;
        if (!file.GetLength(size, &error)) {
            return false;
        }
        record.size = size;
        if (m_preScanned) {
            m_job.totalSize += size - m_sizes[i]; // modulo 2^64: a shrunk file lowers the total
            m_sizes[i] = size;
        } else {
            m_job.totalSize += size;
        }
        record.version = GetFileVersionText(record.path);
        record.state = ResultState::MetaReady;
        return true;
    }

    // Each block goes to the digests before the next is read; a stop request
    // is honoured before every read.
    ReadOutcome ReadBlocks(InputFile& file, uint64_t size) {
        uint64_t fileBytes = 0;
        int32_t highestFile = 0;
        uint32_t count = 0;
        do {
            if (m_job.stopRequested) {
                return ReadOutcome::Stopped();
            }
            // Two blocks take turns, so MD5 of this one overlaps the next read.
            FileError error;
            if (!file.Read(m_digests.NextBlock(), READ_BLOCK_SIZE, count, &error)) {
                return ReadOutcome::Failed(error);
            }
            m_digests.UpdateBlock(count);
            fileBytes += count;
            m_runBytes += count;
            AnnounceProgress(fileBytes, size, highestFile);
        } while (count >= READ_BLOCK_SIZE);
        return ReadOutcome::Hashed(fileBytes);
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

    // A failure inside a file after it was opened ends its record like a
    // failed open, with the message of the cause, and the run goes on.
    void EndFailed(FileHashResult& record, const FileError& error) {
        record.errorText = FileErrorMessage(error);
        record.state = ResultState::OpenFailed;
        m_bridge.ShowFileError(record);
    }

    void EndHashed(FileHashResult& record, uint64_t hashedBytes) {
        m_bridge.FileReadFinished();
        CountHashedBytes(record, hashedBytes);
        m_digests.Final();
        if (!m_preScanned) {
            m_bridge.UpdateTotalProgress(
                m_job.fileCount ? static_cast<int>(m_fileCounter / m_job.fileCount) : 0);
        }
        record.md5 = Widen(m_digests.Md5Text());
        record.sha1 = Widen(m_digests.Sha1Text());
        record.sha256 = Widen(m_digests.Sha256Text());
        record.crc32 = Widen(m_digests.Crc32Text());
        record.state = ResultState::Hashed;
        m_bridge.ShowFileHash(record, m_job.upperCase);
    }

    // The size stored with the digests is the count they describe, also when
    // the file system reports none (/proc) or the file changed while read.
    // The total held the length at opening for this file (modulo 2^64).
    void CountHashedBytes(FileHashResult& record, uint64_t hashed) {
        m_job.totalSize += hashed - record.size;
        record.size = hashed;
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
