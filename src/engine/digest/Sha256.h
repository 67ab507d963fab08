#pragma once
#include "engine/digest/BlockBuffer.h"
#include "engine/digest/DigestKernels.h"

#include <cstdint>
#include <string>

// SHA-256 (FIPS 180-4). Init, any number of Updates, Final, then Text; Init
// again to start another message.
class CSHA256 {
  public:
    CSHA256() { Init(); }
    void Init();
    void Update(const uint8_t* data, uint32_t length);
    void Final();
    std::string Text() const; // 64 upper-case hexadecimal digits

  private:
    Sha256BlocksFn m_blocks = nullptr;
    uint32_t m_state[8] = {};
    BlockBuffer m_buffer;
    uint8_t m_digest[32] = {};
};
