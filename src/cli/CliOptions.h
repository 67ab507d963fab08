#pragma once
#include <string>
#include <vector>

// What the command line asks for.
struct CliOptions {
    std::vector<std::u16string> files;
    bool lowerCase = false;
    bool help = false;
    std::string error; // a usage error, for one line on standard error
};

CliOptions ParseCliOptions(const std::vector<std::u16string>& args);

inline constexpr char CLI_USAGE[] =
    "Usage: tallo-cli [--lower] [--] FILE...\n"
    "Prints size, last-write time, version, MD5, SHA-1, SHA-256 and CRC-32 of each FILE.\n";
