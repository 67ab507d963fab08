/*
 * Reads a whole file into memory, refusing it by its length before anything is allocated.
 */
#include "checksums/SmallFile.h"

#include "platform/InputFile.h"

std::optional<std::string> ReadSmallFile(const std::u16string& path, uint32_t maxBytes) {
    InputFile file(path);
    uint64_t length = 0;
    if (!file.Open() || !file.GetLength(length) || length > maxBytes) {
        return std::nullopt;
    }
    std::string text(static_cast<size_t>(length), '\0');
    size_t filled = 0;
    uint32_t count = 0;
    do {
        if (!file.Read(text.data() + filled, static_cast<uint32_t>(text.size() - filled), count)) {
            return std::nullopt;
        }
        // A read may give less than asked, so reading goes on; one of zero bytes ends it, and the
        // text is cut to what came.
        filled += count;
    } while (count > 0 && filled < text.size());
    text.resize(filled);
    return text;
}
