/*
 * Splits each byte into its high and then its low four bits, so 0x3F becomes "3F"; a count of zero
 * gives an empty text.
 */
#include "engine/digest/HexText.h"

std::string HexText(const uint8_t* bytes, size_t count) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string text(count * 2, '0');
    for (size_t i = 0; i < count; ++i) {
        text[2 * i] = DIGITS[bytes[i] >> 4];
        text[2 * i + 1] = DIGITS[bytes[i] & 0xF];
    }
    return text;
}
