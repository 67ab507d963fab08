#include "platform/InputFile.h"
#include "platform/win/FileErrorCause.h"
#include "platform/win/WideText.h"

#include <windows.h>

#include <algorithm>

namespace {

// The system would open the name only up to a NUL: another file.
bool IsOpenablePath(const std::u16string& path) {
    return path.size() < MAX_INPUT_PATH && path.find(u'\0') == std::u16string::npos;
}

} // namespace

bool InputFile::Open(FileError* error) {
    Close();
    if (!IsOpenablePath(m_path)) {
        Fail(error, FileErrorCause::BadPath);
        return false;
    }
    // Other readers may share the file; anyone writing to it is excluded.
    const HANDLE file = CreateFileW(Wide(m_path), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        Fail(error, FileErrorCauseFromSystemError(GetLastError()));
        return false;
    }
    // A read of a pipe, a console or a port can wait without end.
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        Fail(error, FileErrorCause::NotAFile);
        return false;
    }
    m_file = file;
    m_open = true;
    return true;
}

void InputFile::Close() {
    if (m_open) {
        CloseHandle(m_file);
        m_file = nullptr;
        m_open = false;
    }
}

bool InputFile::GetLength(uint64_t& length, FileError* error) const {
    LARGE_INTEGER size{};
    // Without a handle the system would answer "invalid handle".
    if (!m_open) {
        Fail(error, FileErrorCause::FileNotFound);
        return false;
    }
    if (!GetFileSizeEx(m_file, &size)) {
        Fail(error, FileErrorCauseFromSystemError(GetLastError()));
        return false;
    }
    length = static_cast<uint64_t>(size.QuadPart);
    return true;
}

bool InputFile::Read(void* buffer, uint32_t n, uint32_t& count, FileError* error) {
    DWORD done = 0;
    // Without a handle the system would answer "invalid handle".
    if (!m_open) {
        Fail(error, FileErrorCause::FileNotFound);
        return false;
    }
    if (!ReadFile(m_file, buffer, n, &done, nullptr)) {
        Fail(error, FileErrorCauseFromSystemError(GetLastError()));
        return false;
    }
    count = done;
    return true;
}

// A read at an offset moves a synchronous handle's position; it is put back.
size_t InputFile::ReadAt(uint64_t offset, void* buffer, size_t n) const {
    LARGE_INTEGER position{};
    if (!m_open || !SetFilePointerEx(m_file, {}, &position, FILE_CURRENT)) {
        return 0;
    }
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD done = 0;
    const bool read = ReadFile(m_file, buffer, static_cast<DWORD>(std::min<size_t>(n, MAXDWORD)),
                               &done, &at) != FALSE;
    SetFilePointerEx(m_file, position, nullptr, FILE_BEGIN);
    return read ? done : 0;
}

// A process's handles are opened and closed without one lock for all threads.
void OpenFilesForThisThreadOnly() {}
