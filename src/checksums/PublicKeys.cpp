/*
 * Gathers public keys from text or a file by offering the text to each scheme that reads keys, and
 * formats key numbers for display.
 */
#include "checksums/PublicKeys.h"

#include "checksums/SignatureSchemes.h"
#include "checksums/SmallFile.h"
#include "platform/TextConversion.h"

#include <cstdio>
#include <iterator>

KeySet ReadKeys(std::string_view text) {
    KeySet keys;
    for (const SignatureScheme& scheme : SIGNATURE_SCHEMES) {
        if (scheme.readKeys) {
            scheme.readKeys(text, keys);
        }
    }
    return keys;
}

// Appends after the keys already held; duplicates are kept.
void KeySet::Add(KeySet other) {
    ed25519.insert(ed25519.end(), other.ed25519.begin(), other.ed25519.end());
    std::move(other.openPgp.begin(), other.openPgp.end(), std::back_inserter(openPgp));
}

std::optional<KeySet> KeysFrom(const std::u16string& textOrFile) {
    if (KeySet keys = ReadKeys(Utf16ToUtf8(textOrFile)); !keys.Empty()) {
        return keys;
    }
    // Reached only when the argument itself held no key. An unreadable, overlong or keyless file
    // gives nullopt.
    if (const auto text = ReadSmallFile(textOrFile, static_cast<uint32_t>(MAX_KEY_FILE_BYTES))) {
        if (KeySet keys = ReadKeys(*text); !keys.Empty()) {
            return keys;
        }
    }
    return std::nullopt;
}

std::string KeyIdText(const std::array<uint8_t, 8>& number) {
    // minisign prints the little-endian number without leading zeros.
    unsigned long long value = 0;
    // Starts from the last byte, the most significant: 01 02 followed by six zeros gives "201".
    for (auto byte = number.rbegin(); byte != number.rend(); ++byte) {
        value = value << 8 | *byte;
    }
    // Sixteen digits and the terminating null.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%llX", value);
    return hex;
}
