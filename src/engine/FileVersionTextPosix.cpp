#include "engine/FileVersion.h"
#include "engine/PeVersion.h"
#include "platform/InputFile.h"
#include "platform/TextConversion.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Enough for any real header block; the resource section is read on its own.
constexpr size_t HEADER_READ_LIMIT = 64 * 1024;
constexpr size_t SECTION_READ_LIMIT = 64 * 1024 * 1024;

int OpenForReading(const std::u16string& path) {
    const std::optional<std::string> name = WideToOsName(path);
    return name ? open(name->c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK) : -1;
}

// A regular file opened for reading, closed when dropped.
class ReadOnlyFile {
  public:
    explicit ReadOnlyFile(const std::u16string& path) : m_file(OpenForReading(path)) {
        struct stat info {};
        if (m_file >= 0 && (fstat(m_file, &info) != 0 || !S_ISREG(info.st_mode))) {
            close(m_file);
            m_file = -1;
        }
        m_size = static_cast<uint64_t>(info.st_size);
    }
    ~ReadOnlyFile() {
        if (m_file >= 0) {
            close(m_file);
        }
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool IsOpen() const { return m_file >= 0; }

    // Up to `count` bytes from `offset`, never more than the file holds there;
    // fewer if it shrinks meanwhile or a read fails.
    std::vector<uint8_t> ReadAt(uint64_t offset, size_t count) const {
        count =
            offset < m_size ? static_cast<size_t>(std::min<uint64_t>(count, m_size - offset)) : 0;
        std::vector<uint8_t> bytes(count);
        size_t filled = 0;
        while (filled < count) {
            const ssize_t done = pread(m_file, bytes.data() + filled, count - filled,
                                       static_cast<off_t>(offset + filled));
            if (done < 0 && errno == EINTR) {
                continue;
            }
            if (done <= 0) {
                break;
            }
            filled += static_cast<size_t>(done);
        }
        bytes.resize(filled);
        return bytes;
    }

  private:
    int m_file;
    uint64_t m_size = 0;
};

} // namespace

// Windows executables carry their version in a resource; read it from the file.
std::u16string GetFileVersionText(const std::u16string& path) {
    const ReadOnlyFile file(path);
    if (!file.IsOpen()) {
        return {};
    }
    // Most files hashed are not executables: their first two bytes tell so
    // without reading and copying the whole header block.
    const std::vector<uint8_t> mark = file.ReadAt(0, 2);
    if (mark.size() != 2 || mark[0] != 'M' || mark[1] != 'Z') {
        return {};
    }
    const auto where = LocatePeResources(file.ReadAt(0, HEADER_READ_LIMIT));
    if (!where) {
        return {};
    }
    const size_t size = std::min<size_t>(where->sectionFileSize, SECTION_READ_LIMIT);
    const auto parts = FindPeFileVersion(*where, file.ReadAt(where->sectionFileOffset, size));
    return parts ? FormatFileVersion(*parts) : std::u16string();
}
