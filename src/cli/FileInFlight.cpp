#include "cli/FileInFlight.h"

#include "engine/FileErrorMessage.h"
#include "engine/FileVersion.h"
#include "engine/HashJob.h"

namespace {

std::u16string Widen(const std::string& ascii) {
    return {ascii.begin(), ascii.end()};
}

} // namespace

bool FileInFlight::Open(const std::u16string& path) {
    m_record = {};
    FileHashResult& record = m_record;
    record.path = path;
    record.state = ResultState::Named;

    m_file.emplace(path);
    FileError error;
    if (!m_file->Open(&error)) {
        Fail(error);
        return false;
    }
    int64_t time = 0;
    if (InputFile::GetModifiedTime(path, time)) {
        record.modifiedTime = FormatModifiedTime(time);
    }
    if (!m_file->GetLength(record.size, &error)) {
        m_file->Close();
        Fail(error);
        return false;
    }
    record.version = GetFileVersionText(path);
    record.state = ResultState::MetaReady;

    if (!m_block) {
        m_block = std::make_unique_for_overwrite<uint8_t[]>(READ_BLOCK_SIZE);
    }
    m_crc32.Init();
    m_hashed = 0;
    return true;
}

std::optional<uint32_t> FileInFlight::ReadNext() {
    uint32_t count = 0;
    FileError error;
    if (!m_file->Read(m_block.get(), READ_BLOCK_SIZE, count, &error)) {
        m_file->Close();
        Fail(error);
        return std::nullopt;
    }
    m_crc32.Update(m_block.get(), count);
    m_hashed += count;
    if (count < READ_BLOCK_SIZE) {
        m_file->Close();
    }
    return count;
}

// The size shown with the digests is the count they describe.
void FileInFlight::Finish(const StreamTexts& texts) {
    m_crc32.Final();
    FileHashResult& record = m_record;
    record.size = m_hashed;
    record.md5 = Widen(texts.md5);
    record.sha1 = Widen(texts.sha1);
    record.sha256 = Widen(texts.sha256);
    record.crc32 = Widen(m_crc32.Text());
    record.state = ResultState::Hashed;
}

void FileInFlight::Fail(const FileError& error) {
    m_record.errorText = FileErrorMessage(error);
    m_record.state = ResultState::OpenFailed;
}
