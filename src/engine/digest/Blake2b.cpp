#include "engine/digest/Blake2b.h"

#include "engine/digest/Blake2bConstants.h"
#include "engine/digest/HexText.h"

#include <cstring>

namespace {

// The parameter block's first word: digest length 64, no key, fanout and
// depth 1 (sequential mode); the rest of the block is zero.
constexpr uint64_t PARAMETER_WORD = 0x01010000 | CBLAKE2B::DIGEST_SIZE;

} // namespace

void CBLAKE2B::Init() {
    m_blocks = ActiveDigestKernels().blake2b.fn;
    for (int i = 0; i < 8; ++i) {
        m_state[i] = BLAKE2B_IV[i];
    }
    m_state[0] ^= PARAMETER_WORD;
    m_compressed = 0;
    m_used = 0;
}

void CBLAKE2B::Compress(const uint8_t* blocks, size_t count) {
    m_blocks(m_state, blocks, count, m_compressed + BLAKE2B_BLOCK_SIZE, false);
    m_compressed += count * BLAKE2B_BLOCK_SIZE;
}

void CBLAKE2B::Update(const uint8_t* data, size_t length) {
    if (m_used + length > BLAKE2B_BLOCK_SIZE) { // the held block is not the last
        if (m_used != 0) {
            const size_t taken = BLAKE2B_BLOCK_SIZE - m_used;
            std::memcpy(m_block + m_used, data, taken);
            data += taken;
            length -= taken;
            Compress(m_block, 1);
            m_used = 0;
        }
        // At least one byte stays behind, so the last block is held.
        const size_t wholeBlocks = (length - 1) / BLAKE2B_BLOCK_SIZE;
        if (wholeBlocks != 0) {
            Compress(data, wholeBlocks);
            data += wholeBlocks * BLAKE2B_BLOCK_SIZE;
            length -= wholeBlocks * BLAKE2B_BLOCK_SIZE;
        }
    }
    if (length != 0) { // data may be null then
        std::memcpy(m_block + m_used, data, length);
        m_used += length;
    }
}

void CBLAKE2B::Final() {
    std::memset(m_block + m_used, 0, BLAKE2B_BLOCK_SIZE - m_used);
    m_blocks(m_state, m_block, 1, m_compressed + m_used, true);
    for (size_t i = 0; i < DIGEST_SIZE; ++i) {
        m_digest[i] = static_cast<uint8_t>(m_state[i / 8] >> (8 * (i % 8)));
    }
    m_used = 0;
}

std::string CBLAKE2B::Text() const {
    return HexText(m_digest.data(), DIGEST_SIZE);
}

std::array<uint8_t, CBLAKE2B::DIGEST_SIZE> Blake2b512(std::span<const uint8_t> message) {
    CBLAKE2B engine;
    engine.Update(message.data(), message.size());
    engine.Final();
    return engine.Digest();
}
