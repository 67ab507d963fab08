/*
 * Replaces a file's content by way of a second file: the bytes are written and flushed under the
 * replacement path, then renamed over the target, which keeps its old content until that step.
 */
#include "platform/FileReplace.h"
#include "platform/TextConversion.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool WriteNewFile(const std::string& name, std::string_view bytes) {
    const int file = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) {
        return false;
    }
    bool written = true;
    // write may take fewer bytes than offered, so each round drops what was taken and offers the
    // rest.
    while (written && !bytes.empty()) {
        const ssize_t count = write(file, bytes.data(), bytes.size());
        written = count > 0;
        bytes.remove_prefix(written ? static_cast<size_t>(count) : 0);
    }
    // The flush and the close run even after a failed write.
    written = fsync(file) == 0 && written;
    return close(file) == 0 && written;
}

} // namespace

bool ReplaceFileContent(const std::u16string& path, std::string_view bytes) {
    const std::optional<std::string> name = WideToOsName(path);
    const std::optional<std::string> replacement = WideToOsName(ReplacementPath(path));
    if (!name || !replacement) {
        return false;
    }
    if (WriteNewFile(*replacement, bytes) &&
        std::rename(replacement->c_str(), name->c_str()) == 0) {
        return true;
    }
    unlink(replacement->c_str());
    return false;
}
