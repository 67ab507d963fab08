#include "platform/InputFile.h"
#include "platform/TextConversion.h"
#include "platform/posix/FileErrorCause.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Without share modes, writers that take an exclusive advisory lock are the
// ones that can be kept out; a held one reads as a sharing violation.
FileErrorCause TakeReaderLock(int file) {
    if (flock(file, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        return FileErrorCause::SharingViolation;
    }
    return FileErrorCause::None;
}

// A directory opens on POSIX; it must fail as it does on Windows. A FIFO or
// a device could keep a read waiting without end: only regular files are read.
FileErrorCause CheckReadable(int file, const struct stat& info) {
    if (S_ISDIR(info.st_mode)) {
        return FileErrorCause::AccessDenied;
    }
    if (!S_ISREG(info.st_mode)) {
        return FileErrorCause::NotAFile;
    }
    if (static_cast<uint64_t>(info.st_size) < SHARED_LOCK_MIN_LENGTH) {
        return FileErrorCause::None;
    }
    return TakeReaderLock(file);
}

} // namespace

bool InputFile::Open(FileError* error) {
    Close();
    if (m_path.size() >= MAX_INPUT_PATH) {
        Fail(error, FileErrorCause::BadPath);
        return false;
    }
    // A text that no file name decodes to cannot name an existing file.
    const std::optional<std::string> name = WideToOsName(m_path);
    if (!name) {
        Fail(error, FileErrorCause::BadPath);
        return false;
    }
    // Non-blocking, so that a FIFO without a writer cannot hang the open; reads
    // of the regular files that pass the check never wait on the flag.
    const int file = open(name->c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (file < 0) {
        Fail(error, FileErrorCauseFromErrno(errno));
        return false;
    }
    struct stat info {};
    const FileErrorCause cause =
        fstat(file, &info) != 0 ? FileErrorCauseFromErrno(errno) : CheckReadable(file, info);
    if (cause != FileErrorCause::None) {
        close(file);
        Fail(error, cause);
        return false;
    }
    m_file = file;
    m_length = static_cast<uint64_t>(info.st_size);
    m_modifiedTime = static_cast<int64_t>(info.st_mtime);
    m_open = true;
    return true;
}

void InputFile::Close() {
    if (m_open) {
        close(m_file);
        m_file = -1;
        m_open = false;
    }
}

bool InputFile::GetLength(uint64_t& length, FileError* error) const {
    // Without a handle, fail as Windows does for an invalid handle.
    if (!m_open) {
        Fail(error, FileErrorCause::FileNotFound);
        return false;
    }
    length = m_length;
    return true;
}

bool InputFile::GetModifiedTime(int64_t& time) const {
    if (!m_open) {
        return false;
    }
    time = m_modifiedTime;
    return true;
}

size_t InputFile::ReadAt(uint64_t offset, void* buffer, size_t n) const {
    if (!m_open || offset >= m_length) {
        return 0;
    }
    n = static_cast<size_t>(std::min<uint64_t>(n, m_length - offset));
    size_t filled = 0;
    while (filled < n) {
        const ssize_t done = pread(m_file, static_cast<uint8_t*>(buffer) + filled, n - filled,
                                   static_cast<off_t>(offset + filled));
        if (done < 0 && errno == EINTR) {
            continue;
        }
        if (done <= 0) {
            break;
        }
        filled += static_cast<size_t>(done);
    }
    return filled;
}

bool InputFile::Read(void* buffer, uint32_t n, uint32_t& count, FileError* error) {
    if (!m_open) {
        Fail(error, FileErrorCause::FileNotFound);
        return false;
    }
    ssize_t done = 0;
    do {
        done = read(m_file, buffer, n);
    } while (done < 0 && errno == EINTR);
    if (done < 0) {
        Fail(error, FileErrorCauseFromErrno(errno));
        return false;
    }
    count = static_cast<uint32_t>(done);
    return true;
}

void OpenFilesForThisThreadOnly() {
    // The race detector takes descriptor numbers as the process's, and would
    // see two threads' own descriptors of one number as one.
#if defined(__linux__) && !defined(__SANITIZE_THREAD__)
    unshare(CLONE_FILES);
#endif
}
