/*
 * Checks the translation from a system's error number to the FileErrorCause the program works
 * with. Each platform branch supplies its own CAUSE_CASES table and its own CauseOf, which hides
 * the name and argument type of the platform's conversion function. The test body below is
 * therefore written once and runs over whichever table was compiled in. Both tables include zero,
 * so a call without an error set is expected to give Generic.
 */
#include "engine/FileErrorMessage.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include "platform/win/FileErrorCause.h"

#include <windows.h>
#else
#include "platform/posix/FileErrorCause.h"

#include <cerrno>
#endif

namespace {

using C = FileErrorCause;

struct CauseCase {
    // Windows defines its codes as long constants. They fit an int, so brace initialisation takes
    // them without a narrowing error, and one row type serves both platforms.
    int systemError;
    FileErrorCause cause;
};

#ifdef _WIN32
// The typical conditions of the cause table, as Windows error codes.
const CauseCase CAUSE_CASES[] = {
    {ERROR_FILE_NOT_FOUND, C::FileNotFound},
    {ERROR_INVALID_HANDLE, C::FileNotFound},
    {ERROR_PATH_NOT_FOUND, C::BadPath},
    {ERROR_INVALID_NAME, C::BadPath},
    {ERROR_FILENAME_EXCED_RANGE, C::BadPath},
    {ERROR_INVALID_DRIVE, C::BadPath},
    {ERROR_BAD_NETPATH, C::BadPath},
    {ERROR_TOO_MANY_OPEN_FILES, C::TooManyOpenFiles},
    {ERROR_ACCESS_DENIED, C::AccessDenied},
    {ERROR_WRITE_PROTECT, C::AccessDenied},
    {ERROR_FILE_EXISTS, C::AccessDenied},
    {ERROR_BUSY, C::AccessDenied},
    {ERROR_BAD_FORMAT, C::InvalidFile},
    {ERROR_INVALID_TARGET_HANDLE, C::InvalidFile},
    {ERROR_CURRENT_DIRECTORY, C::RemoveCurrentDir},
    {ERROR_CANNOT_MAKE, C::DirectoryFull},
    {ERROR_SEEK, C::BadSeek},
    {ERROR_SECTOR_NOT_FOUND, C::BadSeek},
    {ERROR_READ_FAULT, C::BadSeek},
    {ERROR_CRC, C::HardIO},
    {ERROR_NOT_READY, C::HardIO},
    {ERROR_WRITE_FAULT, C::HardIO},
    {ERROR_NET_WRITE_FAULT, C::HardIO},
    {ERROR_OPERATION_ABORTED, C::HardIO},
    {ERROR_SHARING_VIOLATION, C::SharingViolation},
    {ERROR_LOCK_VIOLATION, C::LockViolation},
    {ERROR_DRIVE_LOCKED, C::LockViolation},
    {ERROR_DISK_FULL, C::DiskFull},
    {ERROR_HANDLE_DISK_FULL, C::DiskFull},
    {ERROR_HANDLE_EOF, C::EndOfFile},
    {ERROR_NOT_ENOUGH_MEMORY, C::Generic},
    {ERROR_SUCCESS, C::Generic},
};

FileErrorCause CauseOf(int error) {
    // Rows hold an int while the Windows function takes an unsigned 32-bit code, hence the cast.
    return FileErrorCauseFromSystemError(static_cast<uint32_t>(error));
}
#else
// The typical conditions of the cause table, as errno values.
const CauseCase CAUSE_CASES[] = {
    {ENOENT, C::FileNotFound},     {ENOTDIR, C::BadPath},     {ENAMETOOLONG, C::BadPath},
    {ELOOP, C::BadPath},           {EINVAL, C::BadPath},      {EMFILE, C::TooManyOpenFiles},
    {ENFILE, C::TooManyOpenFiles}, {EACCES, C::AccessDenied}, {EPERM, C::AccessDenied},
    {EROFS, C::AccessDenied},      {EEXIST, C::AccessDenied}, {EBUSY, C::AccessDenied},
    {ETXTBSY, C::AccessDenied},    {EISDIR, C::AccessDenied}, {EIO, C::HardIO},
    {ENOSPC, C::DiskFull},         {ENOMEM, C::Generic},      {0, C::Generic},
};

FileErrorCause CauseOf(int error) {
    // An errno value is already an int and passes through as it is.
    return FileErrorCauseFromErrno(error);
}
#endif

class FileErrorCauseTest : public testing::TestWithParam<CauseCase> {};

TEST_P(FileErrorCauseTest, SystemErrorGivesItsCause) {
    EXPECT_EQ(CauseOf(GetParam().systemError), GetParam().cause);
}

// ValuesIn makes a separate test of each row, so a new row in either table needs no other change,
// and one wrong mapping does not hide the others.
INSTANTIATE_TEST_SUITE_P(TypicalConditions, FileErrorCauseTest, testing::ValuesIn(CAUSE_CASES));

} // namespace
