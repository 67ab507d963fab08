#include "engine/digest/Sha1.h"

#include "engine/digest/HexText.h"

void CSHA1::Init() {
    m_blocks = ActiveDigestKernels().sha1.fn;
    m_state[0] = 0x67452301;
    m_state[1] = 0xefcdab89;
    m_state[2] = 0x98badcfe;
    m_state[3] = 0x10325476;
    m_state[4] = 0xc3d2e1f0;
    m_buffer.Reset();
}

void CSHA1::Update(const uint8_t* data, uint32_t length) {
    m_buffer.Append(data, length, [this](const uint8_t* blocks, size_t count) {
        m_blocks(m_state, blocks, count);
    });
}

void CSHA1::Final() {
    m_buffer.Pad(BlockBuffer::LengthOrder::BigEndian,
                 [this](const uint8_t* blocks, size_t count) { m_blocks(m_state, blocks, count); });
    for (int i = 0; i < 20; ++i) {
        m_digest[i] = static_cast<uint8_t>(m_state[i / 4] >> (24 - 8 * (i % 4)));
    }
}

std::string CSHA1::Text() const {
    return HexText(m_digest, sizeof m_digest);
}
