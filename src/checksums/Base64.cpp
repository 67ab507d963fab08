/*
 * Gathers six bits per character and gives out a byte whenever eight are held, then checks the
 * leftover bits.
 */
#include "checksums/Base64.h"

namespace {

int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    return c == '/' ? 63 : -1;
}

} // namespace

std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    // At most two '=' count as padding; a third stays in the text and is rejected by SextetOf.
    size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    std::vector<uint8_t> bytes;
    uint32_t bits = 0;
    int held = 0;
    for (char c : text.substr(0, text.size() - padding)) {
        const int sextet = SextetOf(c);
        if (sextet < 0) {
            return std::nullopt;
        }
        // For "TQ==", T is 19 and Q is 16: bits becomes 1232 with 12 held, which yields 1232 >> 4
        // = 77 and leaves four zero bits.
        bits = (bits << 6) | static_cast<uint32_t>(sextet);
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes.push_back(static_cast<uint8_t>(bits >> held));
        }
    }
    // The bits left over must be the padding's zeros.
    if ((bits & ((1u << held) - 1)) != 0) {
        return std::nullopt;
    }
    return bytes;
}
