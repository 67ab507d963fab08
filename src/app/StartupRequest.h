#pragma once
#include <string>
#include <vector>

// What the command line asks of the window: files to hash, or with "/check"
// first (in any case) the checksum lists after it to check.
struct StartupRequest {
    bool check = false;
    std::vector<std::u16string> paths;
};

StartupRequest StartupRequestOf(std::vector<std::u16string> arguments);
