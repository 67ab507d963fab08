#pragma once
#include "platform/FileError.h"

#include <cstdint>

// The cause of a failed file operation, from the system's error code.
FileErrorCause FileErrorCauseFromSystemError(uint32_t error);
