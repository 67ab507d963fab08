#pragma once
#include "cli/CliOptions.h"
#include "cli/OrderedOutcomes.h"

// Writes one checksum line per file `nextPath` gives and algorithm to
// standard output; files that cannot be read are reported on standard error.
// Returns true when every file was written.
bool WriteChecksumLines(const CliOptions& options, const NextPath& nextPath, unsigned jobs);
