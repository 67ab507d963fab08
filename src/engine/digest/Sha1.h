#pragma once
#include "engine/digest/BlockBuffer.h"
#include "engine/digest/DigestKernels.h"

#include <cstdint>
#include <string>

// SHA-1 (FIPS 180-4). Init, any number of Updates, Final, then Text; Init
// again to start another message.
class CSHA1 {
  public:
    CSHA1() { Init(); }
    void Init();
    void Update(const uint8_t* data, uint32_t length);
    void Final();
    std::string Text() const; // 40 upper-case hexadecimal digits

  private:
    Sha1BlocksFn m_blocks = nullptr;
    uint32_t m_state[5] = {};
    BlockBuffer m_buffer;
    uint8_t m_digest[20] = {};
};
