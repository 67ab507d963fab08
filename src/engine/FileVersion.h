#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The four 16-bit parts of a file version, most significant first.
using FileVersionParts = std::array<uint16_t, 4>;

// "%d.%d.%d.%d" of the parts, each unsigned and without leading zeros.
std::u16string FormatFileVersion(const FileVersionParts& parts);

class InputFile;

// Whether the open file starts as an executable ("MZ"), the only kind that
// can hold a version resource. Read at offset 0; the read position stays.
bool StartsAsExecutable(const InputFile& file);
// The same of a file's first bytes, already read.
bool StartsAsExecutable(const uint8_t* bytes, size_t count);

// "%d.%d.%d.%d" of the file version resource, or empty.
std::u16string GetFileVersionText(const std::u16string& path);
// The same of a file open for hashing: on POSIX read from it, with no
// second open; on Windows the system's version functions take its path, for
// a file whose first bytes say it can hold a version.
std::u16string GetFileVersionText(const InputFile& file);
