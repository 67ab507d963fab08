#pragma once
#include "engine/FileHashResult.h"
#include "engine/FileRecorder.h"
#include "engine/digest/Crc32.h"
#include "engine/digest/StreamTexts.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// One file taken through the worker's steps for a file (name, open,
// metadata, reads, final record), but step by step, so that one thread can
// keep several files in flight while their MD5, SHA-1 and SHA-256 run in a
// multi-stream engine. CRC-32 takes each block as it is read. The recorder
// holds the record's address, so a file in flight stays where it was made.
class FileInFlight {
  public:
    FileInFlight() = default;
    FileInFlight(const FileInFlight&) = delete;
    FileInFlight& operator=(const FileInFlight&) = delete;

    // Names the file, opens it and reads its metadata; false when that
    // failed, the record then final. `digests` as for FileRecorder.
    bool Open(const std::u16string& path, AlgorithmSet digests);
    // Reads the next block into Block(); its length, or nullopt when the read
    // failed, the record then final. A block shorter than READ_BLOCK_SIZE is
    // the file's last.
    std::optional<uint32_t> ReadNext();
    const uint8_t* Block() const { return m_block.get(); }
    // The final record, with the other digests of every byte read.
    void Finish(const StreamTexts& texts);
    // Reads the whole file for the further digests alone, without the four;
    // the record is then final.
    void ReadAlone();

    FileHashResult& Record() { return m_record; }

  private:
    FileHashResult m_record;
    std::optional<FileRecorder> m_recorder;
    std::unique_ptr<uint8_t[]> m_block; // made on first use, kept for the next file
    CCRC32 m_crc32;
};
