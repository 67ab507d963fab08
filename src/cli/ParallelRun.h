#pragma once
#include "cli/FileOutcome.h"

#include <functional>
#include <string>
#include <vector>

using DeliverOutcome = std::function<void(size_t index, FileOutcome& outcome)>;

// Hashes the files on `jobs` threads, whole files per thread, and hands each
// outcome to `deliver` on the calling thread in path order, as soon as it and
// all before it are done. At most a few outcomes per thread wait unprinted.
void HashFilesInOrder(const std::vector<std::u16string>& paths, unsigned jobs, bool upperCase,
                      const DeliverOutcome& deliver);
