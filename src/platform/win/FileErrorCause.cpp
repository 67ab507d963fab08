/*
 * Sorts Win32 error codes into the causes the program reports, so that callers need not know the
 * system's many codes. Any code gets an answer, ERROR_SUCCESS included, so it is to be called only
 * after a failure.
 */
#include "platform/win/FileErrorCause.h"

#include <windows.h>

FileErrorCause FileErrorCauseFromSystemError(uint32_t error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    // An invalid handle counts as a missing file, the same cause InputFile gives when it is used
    // without being open.
    case ERROR_INVALID_HANDLE:
        return FileErrorCause::FileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
        return FileErrorCause::BadPath;
    case ERROR_TOO_MANY_OPEN_FILES:
        return FileErrorCause::TooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_EXISTS:
    case ERROR_BUSY:
        return FileErrorCause::AccessDenied;
    case ERROR_BAD_FORMAT:
    case ERROR_INVALID_TARGET_HANDLE:
        return FileErrorCause::InvalidFile;
    case ERROR_CURRENT_DIRECTORY:
        return FileErrorCause::RemoveCurrentDir;
    case ERROR_CANNOT_MAKE:
        return FileErrorCause::DirectoryFull;
    case ERROR_SEEK:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_READ_FAULT:
        return FileErrorCause::BadSeek;
    case ERROR_CRC:
    case ERROR_NOT_READY:
    case ERROR_WRITE_FAULT:
    case ERROR_NET_WRITE_FAULT:
    // A read ended by CancelSynchronousIo fails with this code, so a cancelled read is reported as
    // HardIO.
    case ERROR_OPERATION_ABORTED:
        return FileErrorCause::HardIO;
    case ERROR_SHARING_VIOLATION:
        return FileErrorCause::SharingViolation;
    case ERROR_LOCK_VIOLATION:
    case ERROR_DRIVE_LOCKED:
        return FileErrorCause::LockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return FileErrorCause::DiskFull;
    case ERROR_HANDLE_EOF:
        return FileErrorCause::EndOfFile;
    default:
        return FileErrorCause::Generic;
    }
}
