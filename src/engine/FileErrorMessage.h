#pragma once
#include "platform/FileError.h"

#include <string>

// The message of a cause with the path in place of %1, at most 1023 units.
std::u16string FileErrorMessage(FileErrorCause cause, const std::u16string& path);
inline std::u16string FileErrorMessage(const FileError& error) {
    return FileErrorMessage(error.cause, error.path);
}
