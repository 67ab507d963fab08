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
    char mark[2] = {};
    return file.ReadAt(0, mark, sizeof mark) == sizeof mark && std::memcmp(mark, "MZ", 2) == 0;
}
