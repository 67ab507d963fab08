/*
 * Lowers the digest one UTF-16 unit at a time; the narrowing cast suits ASCII such as hexadecimal
 * digits.
 */
#include "checksums/RecordDigest.h"

#include "strings/AsciiCase.h"

std::string RecordDigest(const FileHashResult& record, AlgorithmId algorithm) {
    std::string hex;
    for (char16_t c : record.Digest(algorithm)) {
        hex += static_cast<char>(AsciiLower(c));
    }
    return hex;
}
