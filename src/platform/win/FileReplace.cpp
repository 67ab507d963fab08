/*
 * Replaces a file's content by way of a second file: the bytes are written and flushed under the
 * replacement path, then moved over the target, so a failed write leaves the target as it was.
 */
#include "platform/FileReplace.h"
#include "platform/win/WideText.h"

#include <windows.h>

#include <algorithm>

namespace {

bool WriteNewFile(const std::u16string& path, std::string_view bytes) {
    const HANDLE file = CreateFileW(Wide(path), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    bool written = true;
    while (written && !bytes.empty()) {
        DWORD count = 0;
        // WriteFile counts in a DWORD, so larger content goes out in pieces: 3 GiB takes at least
        // three writes of 1 GiB.
        const auto chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 30));
        written = WriteFile(file, bytes.data(), chunk, &count, nullptr) && count > 0;
        bytes.remove_prefix(count);
    }
    written = FlushFileBuffers(file) && written;
    return CloseHandle(file) && written;
}

} // namespace

bool ReplaceFileContent(const std::u16string& path, std::string_view bytes) {
    const std::u16string replacement = ReplacementPath(path);
    if (WriteNewFile(replacement, bytes) &&
        MoveFileExW(Wide(replacement), Wide(path),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return true;
    }
    DeleteFileW(Wide(replacement));
    return false;
}
