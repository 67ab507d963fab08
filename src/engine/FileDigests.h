#pragma once
#include "engine/Algorithms.h"

#include <cstdint>
#include <memory>
#include <string>

// MD5, SHA-1, SHA-256 and CRC-32 of one byte stream, fed once per block.
class FileDigests {
  public:
    // Without the helper every engine runs on the caller's thread.
    explicit FileDigests(bool useHelper = true);
    ~FileDigests();
    FileDigests(const FileDigests&) = delete;
    FileDigests& operator=(const FileDigests&) = delete;

    // Starts a message for those of the four in `wanted`; the others are not
    // fed and their texts are empty.
    void Init(AlgorithmSet wanted = AlgorithmSet::Recorded());
    // The one way in, a ring of blocks for a read loop: NextBlock gives a
    // buffer of READ_BLOCK_SIZE bytes that no engine is reading; UpdateBlock
    // feeds the first `length` bytes of it and may return while MD5 still
    // works on them and on blocks before, so the caller can read the next
    // meanwhile.
    uint8_t* NextBlock();
    void UpdateBlock(uint32_t length);
    void Final();

    // Upper-case hexadecimal texts, valid after Final; empty when not wanted.
    std::string Md5Text() const;
    std::string Sha1Text() const;
    std::string Sha256Text() const;
    std::string Crc32Text() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
