/*
 * Computes the CRC-32 of a message, carrying the raw register from one Update to the next so that
 * the message may be cut anywhere.
 */
#include "engine/digest/Crc32.h"

#include "engine/digest/HexText.h"

void CCRC32::Init() {
    // Taken once per message, so selecting another set midway does not change it.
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

// Big-endian, as CRC-32 is written: the most significant digit first.
std::string CCRC32::Text() const {
    const uint8_t bytes[] = {static_cast<uint8_t>(m_value >> 24),
                             static_cast<uint8_t>(m_value >> 16),
                             static_cast<uint8_t>(m_value >> 8), static_cast<uint8_t>(m_value)};
    return HexText(bytes, sizeof bytes);
}
