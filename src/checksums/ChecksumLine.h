#pragma once
#include "engine/Algorithms.h"

#include <optional>
#include <string>
#include <string_view>

// One line of a checksum list, in UTF-8, without its line end.
struct ChecksumEntry {
    AlgorithmId kind;
    std::string hex; // lower case
    std::string name;
    // A line whose algorithm neither a tag nor the list's name decides: every
    // algorithm of its digest's length, each tried, `kind` the length's own.
    // Empty when decided.
    AlgorithmSet sameLength = {};
};
// The algorithms the entry may be checked with: its own, or each of sameLength.
AlgorithmSet CandidatesOf(const ChecksumEntry& entry);

// The three forms of a line: coreutils', BSD's tagged one and SFV's.
enum class SumForm { Coreutils, Tag, Sfv };
// The one algorithm an SFV line carries.
constexpr AlgorithmId SFV_ALGORITHM = AlgorithmId::Crc32;

// The coreutils form "HEX  NAME", the BSD form "TAG (NAME) = HEX" and the SFV
// form "NAME HEX8". A name holding a backslash, CR or LF is escaped in the
// first two as coreutils does: \\ \r \n, and a backslash opens the line.
std::string FormatSumLine(std::string_view hex, std::string_view name);
std::string FormatTagLine(AlgorithmId kind, std::string_view hex, std::string_view name);
// SFV has no escapes: nullopt for a name holding CR or LF. Upper-case hex.
std::optional<std::string> FormatSfvLine(std::string_view hex, std::string_view name);

// The name as coreutils shows it in a check report: escaped only when it
// holds a line break.
std::string CheckReportName(std::string_view name);

enum class LineClass { Entry, Ignored, Malformed };
struct ParsedLine {
    LineClass what = LineClass::Malformed;
    ChecksumEntry entry{};
    // A line without a tag whose digest's length fits none of the algorithms
    // the list's name implies: its algorithm is the length's own.
    bool againstListName = false;
    // "HEX NAME" with one blank: taken as shasum -U's "HEX UNAME" when the
    // name starts with "U" (`universal`, the "U" left out of the name), else
    // as md5 -r's form without a marker (`unmarked`). A list is written by one
    // tool, so its reader decides which the "U" was.
    bool universal = false;
    bool unmarked = false;
};
// Reads any of the three forms; blank lines and '#' or ';' comments are
// ignored. A line holding NUL or another C0 control character is not
// understood: the system would open the name only up to it, or not at all.
// The algorithm of a line is its tag's; without one, the algorithm of
// `named` (those the list's name implies) of the digest's length, else the
// length's own.
ParsedLine ParseChecksumLine(std::string_view line, AlgorithmSet named = {});
// The file a line not understood names, as the BSD form ("SHA256 (setup.exe)
// = <63 digits>", "XXH128 (setup.exe) = ...") or coreutils' ("<63 digits>
// setup.exe") would: a file the list means to check and leaves unchecked.
std::optional<std::string> NameOnLineNotUnderstood(std::string_view line);
