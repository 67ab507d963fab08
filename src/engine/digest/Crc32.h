#pragma once
#include "engine/digest/DigestKernels.h"

#include <cstdint>
#include <string>

// CRC-32 of zip and zlib: reflected polynomial 0xEDB88320, initial value
// 0xFFFFFFFF, final complement. Init, any number of Updates, Final, then Text;
// Init again to start another message.
class CCRC32 {
  public:
    CCRC32() { Init(); }
    void Init();
    void Update(const uint8_t* data, uint32_t length);
    void Final();
    std::string Text() const; // "%08X"

  private:
    Crc32UpdateFn m_update = nullptr;
    uint32_t m_register = 0;
    uint32_t m_value = 0;
};
