#include "engine/FileVersion.h"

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
