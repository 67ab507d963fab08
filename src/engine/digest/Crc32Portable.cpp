/*
 * Advances the CRC register in plain C++, eight bytes at a time with tables built at compile time
 * and then byte by byte; the register is complemented neither on entry nor on return.
 */
#include "engine/digest/DigestKernelFunctions.h"

#include <array>

namespace {

constexpr uint32_t REFLECTED_POLYNOMIAL = 0xEDB88320;

// Table k gives the register change of a byte followed by k zero bytes, so
// eight bytes are folded in with eight independent look-ups.
using SliceTables = std::array<std::array<uint32_t, 256>, 8>;

constexpr SliceTables MakeSliceTables() {
    SliceTables tables{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) {
            // Index 0x80 is shifted down to 1 in seven steps, and the eighth leaves 0xEDB88320 as
            // its entry.
            c = (c & 1) ? (c >> 1) ^ REFLECTED_POLYNOMIAL : c >> 1;
        }
        tables[0][i] = c;
    }
    // Table 0 must be complete before this loop, since feeding one more zero byte through it can
    // look up any of its entries.
    for (uint32_t i = 0; i < 256; ++i) {
        for (size_t k = 1; k < tables.size(); ++k) {
            tables[k][i] = (tables[k - 1][i] >> 8) ^ tables[0][tables[k - 1][i] & 0xFF];
        }
    }
    return tables;
}

constexpr SliceTables TABLES = MakeSliceTables();

inline uint32_t LoadLittleEndian32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

} // namespace

uint32_t Crc32Portable(uint32_t crc, const uint8_t* data, size_t length) {
    for (; length >= 8; length -= 8, data += 8) {
        // The old register is used up by the first four bytes, so the eight look-ups alone make
        // the new one.
        const uint32_t low = LoadLittleEndian32(data) ^ crc;
        const uint32_t high = LoadLittleEndian32(data + 4);
        crc = TABLES[7][low & 0xFF] ^ TABLES[6][(low >> 8) & 0xFF] ^ TABLES[5][(low >> 16) & 0xFF] ^
              TABLES[4][low >> 24] ^ TABLES[3][high & 0xFF] ^ TABLES[2][(high >> 8) & 0xFF] ^
              TABLES[1][(high >> 16) & 0xFF] ^ TABLES[0][high >> 24];
    }
    for (; length != 0; --length, ++data) {
        crc = (crc >> 8) ^ TABLES[0][(crc ^ *data) & 0xFF];
    }
    return crc;
}
