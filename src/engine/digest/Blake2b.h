#pragma once
#include "engine/digest/DigestKernels.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// BLAKE2b-512 (RFC 7693), unkeyed. Init, any number of Updates, Final, then
// Digest or Text; Init again to start another message.
class CBLAKE2B {
  public:
    static constexpr size_t DIGEST_SIZE = 64;

    CBLAKE2B() { Init(); }
    void Init();
    void Update(const uint8_t* data, size_t length);
    void Final();
    const std::array<uint8_t, DIGEST_SIZE>& Digest() const { return m_digest; }
    std::string Text() const; // 128 upper-case hexadecimal digits

  private:
    void Compress(const uint8_t* blocks, size_t count);

    Blake2bBlocksFn m_blocks = nullptr;
    uint64_t m_state[8] = {};
    uint64_t m_compressed = 0; // bytes of the blocks compressed so far
    // The last block waits here until more bytes come or Final: only the
    // message's last block is compressed with the final flag, even a full one.
    uint8_t m_block[BLAKE2B_BLOCK_SIZE] = {};
    size_t m_used = 0;
    std::array<uint8_t, DIGEST_SIZE> m_digest = {};
};

// The digest of one message in memory, as minisign's prehashed form signs it.
std::array<uint8_t, CBLAKE2B::DIGEST_SIZE> Blake2b512(std::span<const uint8_t> message);
