#pragma once
#include "engine/FileHashResult.h"
#include "engine/digest/FurtherDigests.h"
#include "engine/digest/StreamTexts.h"
#include "platform/InputFile.h"

#include <cstdint>
#include <optional>
#include <string>

// Takes one file from a named record to a final one, step by step, for
// whoever feeds the digests: the worker one file at a time, the command line
// several at once. The record's rules live here once: the metadata is taken
// once the file is open, a hashed record's size is the count of bytes hashed
// (also where the system reports none, as for /proc, or the file changed
// while it was read), and a failure after the name ends the record like a
// failed open, with the message of its cause.
// When a file's version is read: with the rest of its metadata, for a view
// that shows the metadata before the digests; or once its first block tells
// whether it can hold one, which costs no read of its own.
enum class VersionRead { WithMetadata, FromFirstBlock };

class FileRecorder {
  public:
    // Names `record` after `path`; the record must outlive the recorder.
    // Of `digests`, those beyond the recorded four are computed here from the
    // blocks read; the four come from whoever feeds the one pass.
    FileRecorder(FileHashResult& record, const std::u16string& path, AlgorithmSet digests = {},
                 VersionRead version = VersionRead::WithMetadata);

    // Opens the file; false when it cannot be, the record then failed.
    bool Open();
    // The last-write time, length and (read with it) version into the record,
    // which is then MetaReady; false when the length cannot be had, the
    // record then failed.
    bool ReadMetadata();
    // Reads the next block of up to READ_BLOCK_SIZE bytes into `block`; its
    // length, or nullopt when the read failed, the record then failed. A
    // block shorter than READ_BLOCK_SIZE is the file's last, and closes it.
    // Where the version is read from the first block, its bytes tell whether
    // the file can hold one.
    std::optional<uint32_t> ReadBlock(uint8_t* block);
    // The record hashed, with the digests of every byte read (the further
    // ones its own); the four are empty where the one pass did not run.
    void EndHashed(const StreamTexts& texts, const std::string& crc32);

    uint64_t HashedBytes() const { return m_hashed; }

  private:
    void EndFailed(const FileError& error);

    FileHashResult& m_record;
    InputFile m_file;
    FurtherDigests m_further;
    uint64_t m_hashed = 0;
    VersionRead m_version;
    bool m_anyRead = false;
};
