#pragma once
#include "cli/CliOptions.h"

#include <string>
#include <vector>

// Writes one checksum line per file and algorithm to standard output; files
// that cannot be read are reported on standard error. Returns true when every
// file was written.
bool WriteChecksumLines(const CliOptions& options, const std::vector<std::u16string>& files,
                        unsigned jobs);
