#include "engine/digest/Md5.h"

#include "engine/digest/HexText.h"

void CMD5::Init() {
    m_blocks = ActiveDigestKernels().md5.fn;
    m_state[0] = 0x67452301;
    m_state[1] = 0xefcdab89;
    m_state[2] = 0x98badcfe;
    m_state[3] = 0x10325476;
    m_buffer.Reset();
}

void CMD5::Update(const uint8_t* data, uint32_t length) {
    m_buffer.Append(data, length, [this](const uint8_t* blocks, size_t count) {
        m_blocks(m_state, blocks, count);
    });
}

void CMD5::Final() {
    m_buffer.Pad(BlockBuffer::LengthOrder::LittleEndian,
                 [this](const uint8_t* blocks, size_t count) { m_blocks(m_state, blocks, count); });
    for (int i = 0; i < 16; ++i) {
        m_digest[i] = static_cast<uint8_t>(m_state[i / 4] >> (8 * (i % 4)));
    }
}

std::string CMD5::Text() const {
    return HexText(m_digest, sizeof m_digest);
}
