/*
 * Runs a CRC-32 through the kernel fetched at Init; Final stores the complement apart from the
 * register, and Text prints that stored value.
 */
#include "engine/digest/Crc32.h"

#include <cstdio>

void CCRC32::Init() {
    m_update = ActiveDigestKernels().crc32.fn;
    m_register = 0xFFFFFFFF;
}

void CCRC32::Update(const uint8_t* data, uint32_t length) {
    if (length != 0) {
        m_register = m_update(m_register, data, length);
    }
}

void CCRC32::Final() {
    m_value = ~m_register;
}

std::string CCRC32::Text() const {
    char text[9];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(m_value));
    return text;
}
