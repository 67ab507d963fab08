#pragma once
#include "checksums/ListSignature.h"

#include <optional>
#include <string>
#include <vector>

// Checks the files named in checksum lists the way `sha256sum -c` does and
// returns the exit status of the window's verdict: 0 all match, 1 any
// differs, cannot be read or is refused, else 2 when a list cannot be read
// or holds no checksum line. Signatures are checked with `key` when given; a
// bad one fails the check whatever the lines say. A list "-" is standard input.
int CheckChecksumLists(const std::vector<std::u16string>& lists, bool quiet, unsigned jobs,
                       const std::optional<SigningKey>& key);
