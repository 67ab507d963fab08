#pragma once
#include "cli/DigestKind.h"

#include <string>
#include <vector>

// What tallo-cli is asked to do with its arguments.
enum class CliMode { Blocks, Sums, Check };
enum class SumForm { Coreutils, Tag, Sfv };

// What the command line asks for.
struct CliOptions {
    std::vector<std::u16string> files; // files, or checksum lists for --check
    CliMode mode = CliMode::Blocks;
    std::vector<DigestKind> sums; // in the order given
    SumForm sumForm = SumForm::Coreutils;
    bool lowerCase = false;
    bool quiet = false;
    bool recursive = false;
    unsigned jobs = 0; // 0: one per core
    bool help = false;
    std::string error; // a usage error, for one line on standard error
};

CliOptions ParseCliOptions(const std::vector<std::u16string>& args);

inline constexpr char CLI_USAGE[] =
    "Usage: tallo-cli [OPTION]... [--] FILE...\n"
    "Prints size, last-write time, version, MD5, SHA-1, SHA-256 and CRC-32 of each FILE,\n"
    "or writes or checks checksum lists.\n"
    "  --lower             lower-case digests in the blocks\n"
    "  --sum ALG[,ALG...]  write checksum lines instead (md5, sha1, sha256, crc32)\n"
    "  --tag               write them in the BSD form: ALG (NAME) = HEX\n"
    "  --sfv               write CRC-32 in the SFV form: NAME HEX\n"
    "  -c, --check         read checksum lists (any of the forms) and check the files\n"
    "  --quiet             with --check, print only the files that fail\n"
    "  -r, --recursive     hash the files inside directories given, sorted\n"
    "  -j N, --jobs N      hash N files at once (default: one per core)\n";
