#pragma once
#include "engine/digest/BlockBuffer.h"
#include "engine/digest/DigestKernels.h"

#include <cstdint>
#include <string>

// MD5 (RFC 1321). Init, any number of Updates, Final, then Text; Init again
// to start another message.
class CMD5 {
  public:
    CMD5() { Init(); }
    void Init();
    void Update(const uint8_t* data, uint32_t length);
    void Final();
    std::string Text() const; // 32 upper-case hexadecimal digits

  private:
    Md5BlocksFn m_blocks = nullptr;
    uint32_t m_state[4] = {};
    BlockBuffer m_buffer;
    uint8_t m_digest[16] = {};
};
