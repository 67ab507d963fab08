/*
 * Formats version parts as dotted text, so 1, 2 and 0 give 1.2.0, and recognises an executable by
 * its first two bytes.
 */
#include "engine/FileVersion.h"
#include "platform/InputFile.h"

#include <cstring>

std::u16string FormatFileVersion(const FileVersionParts& parts) {
    std::string text;
    for (const uint16_t part : parts) {
        if (!text.empty()) {
            text += '.';
        }
        text += std::to_string(part);
    }
    return std::u16string(text.begin(), text.end());
}

bool StartsAsExecutable(const InputFile& file) {
    uint8_t mark[2] = {};
    return StartsAsExecutable(mark, file.ReadAt(0, mark, sizeof mark));
}

bool StartsAsExecutable(const uint8_t* bytes, size_t count) {
    // The count is tested first, so memcmp never reads beyond a shorter block.
    return count >= 2 && std::memcmp(bytes, "MZ", 2) == 0;
}
