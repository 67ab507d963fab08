/*
 * Moves one record from Named through MetaReady to Hashed, or to OpenFailed when a step fails. The
 * steps run in order: Open, ReadMetadata, ReadBlock until a block comes back short, then
 * EndHashed. Blocks read also feed m_further, whose digests join the caller's one-pass texts at
 * the end.
 */
#include "engine/FileRecorder.h"

#include "engine/FileErrorMessage.h"
#include "engine/FileVersion.h"
#include "engine/HashJob.h"

// A file shorter than a block is read by one read and needs no lock.
static_assert(SHARED_LOCK_MIN_LENGTH <= READ_BLOCK_SIZE);

namespace {

std::u16string Widen(const std::string& ascii) {
    return {ascii.begin(), ascii.end()};
}

const std::string& OnePassText(const StreamTexts& texts, const std::string& crc32,
                               OnePassDigest digest) {
    switch (digest) {
    case OnePassDigest::Md5:
        return texts.md5;
    case OnePassDigest::Sha1:
        return texts.sha1;
    case OnePassDigest::Sha256:
        return texts.sha256;
    case OnePassDigest::Crc32:
    // None cannot reach here from EndHashed, since the recorded rows all name a one-pass engine;
    // it shares the CRC-32 return only to complete the switch.
    case OnePassDigest::None:
        break;
    }
    return crc32;
}

} // namespace

FileRecorder::FileRecorder(FileHashResult& record, const std::u16string& path, AlgorithmSet digests,
                           VersionRead version)
    : m_record(record), m_file(path), m_version(version) {
    m_record.path = path;
    m_record.state = ResultState::Named;
    m_further.Init(digests);
}

bool FileRecorder::Open() {
    FileError error;
    if (!m_file.Open(&error)) {
        EndFailed(error);
        return false;
    }
    return true;
}

bool FileRecorder::ReadMetadata() {
    int64_t time = 0;
    // A missing time is no failure: the field stays as it was and the record goes on.
    if (m_file.GetModifiedTime(time)) {
        m_record.modifiedTime = FormatModifiedTime(time);
    }
    FileError error;
    if (!m_file.GetLength(m_record.size, &error)) {
        EndFailed(error);
        return false;
    }
    if (m_version == VersionRead::WithMetadata) {
        m_record.version = GetFileVersionText(m_file);
    }
    m_record.state = ResultState::MetaReady;
    return true;
}

std::optional<uint32_t> FileRecorder::ReadBlock(uint8_t* block) {
    uint32_t count = 0;
    FileError error;
    if (!m_file.Read(block, READ_BLOCK_SIZE, count, &error)) {
        EndFailed(error);
        return std::nullopt;
    }
    // Tested before m_anyRead is set, so only the first block is examined, and before the close
    // below, because the version is read from the open file.
    if (m_version == VersionRead::FromFirstBlock && !m_anyRead &&
        StartsAsExecutable(block, count)) {
        m_record.version = GetFileVersionText(m_file);
    }
    m_anyRead = true;
    m_hashed += count;
    m_further.Update(block, count);
    // A file whose length is an exact multiple of READ_BLOCK_SIZE needs one more read, which
    // returns 0 bytes and closes it.
    if (count < READ_BLOCK_SIZE) {
        m_file.Close();
    }
    return count;
}

void FileRecorder::EndHashed(const StreamTexts& texts, const std::string& crc32) {
    // Replaces the length taken in ReadMetadata.
    m_record.size = m_hashed;
    for (const Algorithm& algorithm : RECORDED_ALGORITHMS) {
        m_record.Digest(algorithm.id) = Widen(OnePassText(texts, crc32, algorithm.computedBy));
    }
    m_record.further = m_further.Final();
    m_record.state = ResultState::Hashed;
}

void FileRecorder::EndFailed(const FileError& error) {
    m_file.Close();
    m_record.errorText = FileErrorMessage(error);
    m_record.errorCause = error.cause;
    m_record.state = ResultState::OpenFailed;
}
