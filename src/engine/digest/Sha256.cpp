#include "engine/digest/Sha256.h"

#include "engine/digest/HexText.h"

void CSHA256::Init() {
    static constexpr uint32_t INITIAL_HASH[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                                 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    m_blocks = ActiveDigestKernels().sha256.fn;
    for (int i = 0; i < 8; ++i) {
        m_state[i] = INITIAL_HASH[i];
    }
    m_buffer.Reset();
}

void CSHA256::Update(const uint8_t* data, uint32_t length) {
    m_buffer.Append(data, length, [this](const uint8_t* blocks, size_t count) {
        m_blocks(m_state, blocks, count);
    });
}

void CSHA256::Final() {
    m_buffer.Pad(BlockBuffer::LengthOrder::BigEndian,
                 [this](const uint8_t* blocks, size_t count) { m_blocks(m_state, blocks, count); });
    for (int i = 0; i < 32; ++i) {
        m_digest[i] = static_cast<uint8_t>(m_state[i / 4] >> (24 - 8 * (i % 4)));
    }
}

std::string CSHA256::Text() const {
    return HexText(m_digest, sizeof m_digest);
}
