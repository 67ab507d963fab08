/*
 * Frames a message as one line and leaves the writing to WriteErr.
 */
#include "cli/Console.h"

void WriteDiagnostic(const std::string& utf8) {
    WriteErr("tallo-cli: " + utf8 + "\n");
}
