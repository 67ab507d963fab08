#pragma once
#include <string>
#include <vector>

// Hashes the files as the window does and prints the window's compare
// verdict; each file that could not be read also gets its message on
// standard error. Returns the exit status of cmp: 0 all identical, 1 not,
// 2 when a file could not be read.
int CompareFiles(const std::vector<std::u16string>& files, unsigned jobs);
