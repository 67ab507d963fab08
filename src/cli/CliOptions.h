#pragma once
#include "checksums/ChecksumLine.h"

#include <optional>
#include <string>
#include <vector>

// What tallo-cli is asked to do with its arguments.
enum class CliMode { Blocks, Sums, Check, Compare, Text };

// What the command line asks for.
struct CliOptions {
    std::vector<std::u16string> files;  // files, or checksum lists for --check
    std::vector<std::u16string> keys;   // --key, as often as given: a public key's text or file
    std::optional<std::u16string> text; // --text: the text to hash, "-" standard input
    CliMode mode = CliMode::Blocks;
    std::vector<AlgorithmId> sums; // in the order given
    SumForm sumForm = SumForm::Coreutils;
    bool lowerCase = false;
    bool quiet = false;
    bool strict = false; // --check: a line not understood fails it
    bool recursive = false;
    unsigned jobs = 0; // 0: one per core
    bool help = false;
    std::string error; // a usage error, for one line on standard error
};

CliOptions ParseCliOptions(const std::vector<std::u16string>& args);

// The --help text.
std::string CliUsage();
