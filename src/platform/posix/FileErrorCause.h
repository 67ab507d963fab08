#pragma once
#include "platform/FileError.h"

// The cause of a failed file operation, from errno.
FileErrorCause FileErrorCauseFromErrno(int error);
