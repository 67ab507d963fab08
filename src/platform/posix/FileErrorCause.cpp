/*
 * Sorts errno values into the causes the program reports. Any value gets an answer: an unlisted
 * one, 0 included, becomes Generic, never None, so it is to be called only after a failure.
 */
#include "platform/posix/FileErrorCause.h"

#include <cerrno>

FileErrorCause FileErrorCauseFromErrno(int error) {
    switch (error) {
    case ENOENT:
        return FileErrorCause::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
        return FileErrorCause::BadPath;
    case EMFILE:
    case ENFILE:
        return FileErrorCause::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EEXIST:
    case EBUSY:
    case ETXTBSY:
    case EISDIR:
        return FileErrorCause::AccessDenied;
    case EIO:
        return FileErrorCause::HardIO;
    case ENOSPC:
        return FileErrorCause::DiskFull;
    default:
        return FileErrorCause::Generic;
    }
}
