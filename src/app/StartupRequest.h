#pragma once
#include <optional>
#include <string>
#include <vector>

// What the command line asks of the window: files to hash, or with "/check"
// first (in any case) the checksum lists after it to check, and with
// "/key KEY" among them the public key (a .pub file or its text) for their
// signatures; with "/compare" first the files after it to compare.
struct StartupRequest {
    bool check = false;
    std::vector<std::u16string> paths;
    std::optional<std::u16string> key = std::nullopt;
    bool compare = false;
};

StartupRequest StartupRequestOf(std::vector<std::u16string> arguments);
