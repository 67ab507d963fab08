/*
 * Takes one file through a FileRecorder while feeding the same blocks to CRC-32. Open comes first,
 * then either ReadNext up to a short block and Finish, or ReadAlone. A failed Open or read ends
 * the file without Finish.
 */
#include "cli/FileInFlight.h"

#include "engine/HashJob.h"

bool FileInFlight::Open(const std::u16string& path, AlgorithmSet digests) {
    m_record = {};
    m_recorder.emplace(m_record, path, digests, VersionRead::FromFirstBlock);
    if (!m_recorder->Open() || !m_recorder->ReadMetadata()) {
        return false;
    }
    if (!m_block) {
        m_block = std::make_unique_for_overwrite<uint8_t[]>(READ_BLOCK_SIZE);
    }
    m_crc32.Init();
    return true;
}

std::optional<uint32_t> FileInFlight::ReadNext() {
    const std::optional<uint32_t> count = m_recorder->ReadBlock(m_block.get());
    if (count) {
        m_crc32.Update(m_block.get(), *count);
    }
    return count;
}

void FileInFlight::Finish(const StreamTexts& texts) {
    m_crc32.Final();
    m_recorder->EndHashed(texts, m_crc32.Text());
}

void FileInFlight::ReadAlone() {
    std::optional<uint32_t> count;
    do {
        // A file of exactly two blocks takes a third read, whose count of 0 ends the loop.
        count = m_recorder->ReadBlock(m_block.get());
    } while (count && *count >= READ_BLOCK_SIZE);
    if (count) {
        m_recorder->EndHashed({}, {});
    }
}
