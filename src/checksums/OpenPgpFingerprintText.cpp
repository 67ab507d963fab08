/*
 * Writes two digits a byte, with a blank before every second byte after the start: DE AD BE
 * becomes "DEAD BE".
 */
#include "checksums/OpenPgpFingerprintText.h"

std::string OpenPgpFingerprintText(std::span<const uint8_t> bytes) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0 && i % 2 == 0) {
            text += ' ';
        }
        text += DIGITS[bytes[i] >> 4];
        text += DIGITS[bytes[i] & 0x0F];
    }
    return text;
}
