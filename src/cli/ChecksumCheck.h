#pragma once
#include <string>
#include <vector>

// Checks the files named in checksum lists the way `sha256sum -c` does and
// returns the exit status: 0 all match, 1 any differs or cannot be read,
// 2 a list cannot be read or holds no checksum line.
int CheckChecksumLists(const std::vector<std::u16string>& lists, bool quiet, unsigned jobs);
