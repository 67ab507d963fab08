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
    // A pipe, a console, a port or a device: only disk files are read.
    NotAFile = 15,
};

struct FileError {
    FileErrorCause cause = FileErrorCause::None;
    std::u16string path;
};
