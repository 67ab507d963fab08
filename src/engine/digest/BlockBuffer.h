#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

// Cuts a byte stream into the 64-byte blocks that MD5, SHA-1 and SHA-256
// compress, and pads the last one with the message length in bits.
class BlockBuffer {
  public:
    static constexpr size_t BLOCK_SIZE = 64;

    void Reset() {
        m_used = 0;
        m_totalBytes = 0;
    }

    // Calls compress(blocks, count) for every whole block; keeps the rest.
    template <class Compress> void Append(const uint8_t* data, size_t length, Compress compress) {
        if (length == 0) {
            return;
        }
        m_totalBytes += length;
        if (m_used != 0) {
            const size_t taken = length < BLOCK_SIZE - m_used ? length : BLOCK_SIZE - m_used;
            std::memcpy(m_block + m_used, data, taken);
            m_used += taken;
            data += taken;
            length -= taken;
            if (m_used < BLOCK_SIZE) {
                return;
            }
            compress(m_block, 1);
            m_used = 0;
        }
        const size_t wholeBlocks = length / BLOCK_SIZE;
        if (wholeBlocks != 0) {
            compress(data, wholeBlocks);
            data += wholeBlocks * BLOCK_SIZE;
            length -= wholeBlocks * BLOCK_SIZE;
        }
        std::memcpy(m_block, data, length);
        m_used = length;
    }

    enum class LengthOrder { LittleEndian, BigEndian };

    // Appends the 0x80 marker, zeros and the 64-bit bit count, and compresses.
    template <class Compress> void Pad(LengthOrder order, Compress compress) {
        uint8_t blocks[2 * BLOCK_SIZE];
        compress(blocks, PadEnd(m_block, m_used, m_totalBytes, order, blocks));
        m_used = 0;
    }

    // The last blocks of a message of totalBytes whose final `restLength`
    // (< BLOCK_SIZE) bytes are rest: they, the 0x80 marker, zeros and the
    // 64-bit bit count. Returns how many blocks (1 or 2) it wrote to out.
    static size_t PadEnd(const uint8_t* rest, size_t restLength, uint64_t totalBytes,
                         LengthOrder order, uint8_t out[2 * BLOCK_SIZE]) {
        const size_t blockCount = restLength + 1 + 8 > BLOCK_SIZE ? 2 : 1;
        const size_t end = blockCount * BLOCK_SIZE;
        if (restLength != 0) { // rest may be null then
            std::memcpy(out, rest, restLength);
        }
        out[restLength] = 0x80;
        std::memset(out + restLength + 1, 0, end - 8 - restLength - 1);
        const uint64_t bitCount = totalBytes * 8;
        for (int i = 0; i < 8; ++i) {
            const int shift = order == LengthOrder::LittleEndian ? 8 * i : 8 * (7 - i);
            out[end - 8 + i] = static_cast<uint8_t>(bitCount >> shift);
        }
        return blockCount;
    }

  private:
    uint8_t m_block[BLOCK_SIZE] = {};
    size_t m_used = 0;
    uint64_t m_totalBytes = 0;
};
