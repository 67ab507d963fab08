/*
 * Turns the raw bytes of a WM_COPYDATA payload into paths: CopyDataPaths splits the text that
 * CopyDataText decodes and filters the tokens.
 */
#include "app/CopyDataPayload.h"

#include "app/SplitArguments.h"
#include "engine/TextHelpers.h"

#include <cstring>

std::u16string CopyDataText(const void* data, size_t byteCount) {
    std::u16string text;
    if (!data) {
        return text;
    }
    const auto* bytes = static_cast<const unsigned char*>(data);
    // Comparing offset + 1 avoids subtracting from a zero byteCount, which would wrap around. With
    // 5 bytes the pairs at 0 and 2 are read; at 4 the test 5 < 5 fails.
    for (size_t offset = 0; offset + 1 < byteCount; offset += 2) {
        const auto unit = static_cast<char16_t>(bytes[offset] | (bytes[offset + 1] << 8));
        if (unit == u'\0') {
            break;
        }
        text += unit;
    }
    return text;
}

std::vector<std::u16string> CopyDataPaths(const void* data, size_t byteCount) {
    std::vector<std::u16string> paths;
    for (std::u16string& token : SplitArguments(CopyDataText(data, byteCount))) {
        if (!TrimRight(TrimLeft(token, WHITESPACE_CHARS_W), WHITESPACE_CHARS_W).empty()) {
            paths.push_back(std::move(token));
        }
    }
    return paths;
}
