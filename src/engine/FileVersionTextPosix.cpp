#include "engine/FileVersion.h"
#include "engine/PeVersion.h"
#include "platform/InputFile.h"

#include <algorithm>
#include <vector>

namespace {

// Enough for any real header block; the resource section is read on its own.
constexpr size_t HEADER_READ_LIMIT = 64 * 1024;
constexpr size_t SECTION_READ_LIMIT = 64 * 1024 * 1024;

// Sized by what the file holds there: a header may claim a section far larger
// than the file.
std::vector<uint8_t> ReadAt(const InputFile& file, uint64_t offset, size_t count) {
    uint64_t length = 0;
    if (!file.GetLength(length) || offset >= length) {
        return {};
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(std::min<uint64_t>(count, length - offset)));
    bytes.resize(file.ReadAt(offset, bytes.data(), count));
    return bytes;
}

} // namespace

// Windows executables carry their version in a resource; read it from the
// file already open for hashing, whose read position stays where it is.
std::u16string GetFileVersionText(const InputFile& file) {
    // Most files hashed are not executables: their first two bytes tell so
    // without reading and copying the whole header block.
    if (!StartsAsExecutable(file)) {
        return {};
    }
    const auto where = LocatePeResources(ReadAt(file, 0, HEADER_READ_LIMIT));
    if (!where) {
        return {};
    }
    const size_t size = std::min<size_t>(where->sectionFileSize, SECTION_READ_LIMIT);
    const auto parts = FindPeFileVersion(*where, ReadAt(file, where->sectionFileOffset, size));
    return parts ? FormatFileVersion(*parts) : std::u16string();
}

std::u16string GetFileVersionText(const std::u16string& path) {
    InputFile file(path);
    return file.Open() ? GetFileVersionText(file) : std::u16string();
}
