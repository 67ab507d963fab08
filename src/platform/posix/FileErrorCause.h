#pragma once
#include "engine/FileError.h"

// The cause of a failed file operation, from errno.
FileErrorCause FileErrorCauseFromErrno(int error);
