#pragma once
#include "cli/FileOutcome.h"
#include "engine/digest/Crc32.h"
#include "engine/digest/Sha1.h"
#include "engine/digest/Sha256.h"
#include "platform/InputFile.h"
#include "report/ResultSink.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// One file taken through the worker's steps for a file (name, open,
// metadata, reads, final record, each rendered as the worker's bridge
// renders it), but step by step, so that one thread can keep several files
// in flight while their MD5 runs elsewhere. SHA-1, SHA-256 and CRC-32 take
// each block as it is read.
class FileInFlight : private ResultSink {
  public:
    // Names the file, opens it and reads its metadata; false when that
    // failed, the outcome then final.
    bool Open(const std::u16string& path);
    // Reads the next block into Block(); its length, or nullopt when the read
    // failed, the outcome then final. A block shorter than READ_BLOCK_SIZE is
    // the file's last.
    std::optional<uint32_t> ReadNext();
    const uint8_t* Block() const { return m_block.get(); }
    // The final record, with the MD5 of every byte read.
    void Finish(const std::string& md5Text, bool upperCase);

    FileOutcome& Outcome() { return m_outcome; }

  private:
    void Fail(const FileError& error);
    void AppendText(const std::u16string& text) override { m_outcome.blockText += text; }
    void AppendHash(const std::u16string& text) override { AppendText(text); }

    FileOutcome m_outcome;
    std::optional<InputFile> m_file;
    std::unique_ptr<uint8_t[]> m_block; // made on first use, kept for the next file
    CSHA1 m_sha1;
    CSHA256 m_sha256;
    CCRC32 m_crc32;
    Sha1Sha256BlocksFn m_sha1Sha256 = nullptr;
    uint64_t m_hashed = 0;
};
