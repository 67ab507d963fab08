#pragma once
#include "checksums/PublicKeys.h"

#include <optional>
#include <string>
#include <vector>

// Checks the files named in checksum lists the way `sha256sum -c` does and
// returns the exit status of the window's verdict: 0 all match, 1 any
// differs, cannot be read or is refused, else 2 when a list cannot be read
// or holds no checksum line. Signatures are checked with `keys` when given:
// then only a list a signature verified passes, whatever its lines say, and
// a line not understood that names a file fails it. A list "-" is standard input.
struct CheckFlags {
    bool quiet = false;  // print only the files that fail
    bool strict = false; // any line not understood fails the check
};
int CheckChecksumLists(const std::vector<std::u16string>& lists, CheckFlags flags, unsigned jobs,
                       const KeySet& keys);
