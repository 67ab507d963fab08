#pragma once
#include "cli/OrderedOutcomes.h"

// Writes the window's text block of each file `nextPath` gives to standard
// output, in that order; returns true when every file hashed. One job (or one
// file) runs the window's worker over all files with progress on a terminal;
// more hash several files at once.
bool WriteBlocks(const NextPath& nextPath, bool upperCase, unsigned jobs);
