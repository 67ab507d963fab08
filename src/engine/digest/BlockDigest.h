#pragma once
#include "engine/digest/BlockBuffer.h"
#include "engine/digest/DigestKernels.h"
#include "engine/digest/HexText.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

// A digest built from 64-byte block compression over 32-bit state words, as
// MD5, SHA-1 and SHA-256 are. Traits give the initial state, the byte order
// of the length and the digest, and the active kernel. Init, any number of
// Updates, Final, then Text; Init again to start another message.
template <class Traits> class BlockDigest {
  public:
    static constexpr size_t STATE_WORDS = std::size(Traits::INITIAL_STATE);
    static constexpr size_t DIGEST_SIZE = 4 * STATE_WORDS;

    BlockDigest() { Init(); }
    void Init();
    void Update(const uint8_t* data, uint32_t length);
    // Update for this engine and others, which have all taken the same bytes
    // since their Init, in one pass: whole blocks go to
    // compressAll(state, the others' states..., blocks, count).
    template <class CompressAll, class... OtherTraits>
    void UpdateInStep(CompressAll compressAll, const uint8_t* data, uint32_t length,
                      BlockDigest<OtherTraits>&... others);
    void Final();
    std::string Text() const; // 2 * DIGEST_SIZE upper-case hexadecimal digits

    // The digest text of a final state, for engines that keep states of their own.
    static std::string TextOfState(const uint32_t state[STATE_WORDS]);

  private:
    template <class> friend class BlockDigest;
    using BlocksFn = decltype(Traits::Kernel(ActiveDigestKernels()));

    void Compress(const uint8_t* blocks, size_t count) { m_blocks(m_state, blocks, count); }
    static void DigestOfState(const uint32_t state[STATE_WORDS], uint8_t digest[DIGEST_SIZE]);

    BlocksFn m_blocks = nullptr;
    uint32_t m_state[STATE_WORDS] = {};
    BlockBuffer m_buffer;
    uint8_t m_digest[DIGEST_SIZE] = {};
};

template <class Traits> void BlockDigest<Traits>::Init() {
    m_blocks = Traits::Kernel(ActiveDigestKernels());
    for (size_t i = 0; i < STATE_WORDS; ++i) {
        m_state[i] = Traits::INITIAL_STATE[i];
    }
    m_buffer.Reset();
}

template <class Traits> void BlockDigest<Traits>::Update(const uint8_t* data, uint32_t length) {
    m_buffer.Append(data, length,
                    [this](const uint8_t* blocks, size_t count) { Compress(blocks, count); });
}

// Having taken the same bytes, the buffers hold the same tail and count, so
// the others' buffers are this one's after the update.
template <class Traits>
template <class CompressAll, class... OtherTraits>
void BlockDigest<Traits>::UpdateInStep(CompressAll compressAll, const uint8_t* data,
                                       uint32_t length, BlockDigest<OtherTraits>&... others) {
    m_buffer.Append(data, length, [&](const uint8_t* blocks, size_t count) {
        compressAll(m_state, others.m_state..., blocks, count);
    });
    ((others.m_buffer = m_buffer), ...);
}

template <class Traits> void BlockDigest<Traits>::Final() {
    m_buffer.Pad(Traits::WORD_ORDER,
                 [this](const uint8_t* blocks, size_t count) { Compress(blocks, count); });
    DigestOfState(m_state, m_digest);
}

template <class Traits> std::string BlockDigest<Traits>::Text() const {
    return HexText(m_digest, DIGEST_SIZE);
}

template <class Traits>
std::string BlockDigest<Traits>::TextOfState(const uint32_t state[STATE_WORDS]) {
    uint8_t digest[DIGEST_SIZE];
    DigestOfState(state, digest);
    return HexText(digest, DIGEST_SIZE);
}

template <class Traits>
void BlockDigest<Traits>::DigestOfState(const uint32_t state[STATE_WORDS],
                                        uint8_t digest[DIGEST_SIZE]) {
    const bool littleEndian = Traits::WORD_ORDER == BlockBuffer::LengthOrder::LittleEndian;
    for (size_t i = 0; i < DIGEST_SIZE; ++i) {
        const size_t shift = littleEndian ? 8 * (i % 4) : 24 - 8 * (i % 4);
        digest[i] = static_cast<uint8_t>(state[i / 4] >> shift);
    }
}
