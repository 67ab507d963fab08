#pragma once
#include <string>

// Why a file could not be opened or read. The numbers index the fixed
// message table; callers and records rely on them.
enum class FileErrorCause : int {
    None = 0,
    Generic = 1,
    FileNotFound = 2,
    BadPath = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    InvalidFile = 6,
    RemoveCurrentDir = 7,
    DirectoryFull = 8,
    BadSeek = 9,
    HardIO = 10,
    SharingViolation = 11,
    LockViolation = 12,
    DiskFull = 13,
    EndOfFile = 14,
};

struct FileError {
    FileErrorCause cause = FileErrorCause::None;
    std::u16string path;
};

// The message of a cause with the path in place of %1, at most 1023 units.
std::u16string FileErrorMessage(FileErrorCause cause, const std::u16string& path);
inline std::u16string FileErrorMessage(const FileError& error) {
    return FileErrorMessage(error.cause, error.path);
}
