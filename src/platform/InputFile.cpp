#include "platform/InputFile.h"

#include <utility>

// Opening, reading and closing are the platform's; see platform/.
InputFile::InputFile(std::u16string path) : m_path(std::move(path)) {}

InputFile::~InputFile() {
    Close();
}

void InputFile::Fail(FileError* error, FileErrorCause cause) const {
    if (error != nullptr) {
        error->cause = cause;
        error->path = m_path;
    }
}
