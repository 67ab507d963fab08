#pragma once
#include "cli/FileOutcome.h"

#include <functional>
#include <string>
#include <vector>

using DeliverOutcome = std::function<void(size_t index, FileOutcome& outcome)>;

// Hashes the files on `jobs` threads (the calling one among them), whole files
// per thread, and hands each outcome to `deliver` in path order, one call at a
// time, as soon as it and all before it are done; a call may come from any of
// the threads. At most a few outcomes per thread wait unprinted.
void HashFilesInOrder(const std::vector<std::u16string>& paths, unsigned jobs, bool upperCase,
                      const DeliverOutcome& deliver);
