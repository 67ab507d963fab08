#pragma once
#include <string>
#include <vector>

// Writes the window's text block of each file to standard output, in the
// order given; returns true when every file hashed. One job (or one file)
// runs the window's worker over all files with progress on a terminal;
// more hash several files at once.
bool WriteBlocks(const std::vector<std::u16string>& files, bool upperCase, unsigned jobs);
