#pragma once
#include "engine/FileHashResult.h"

#include <string>
#include <vector>

// What comparing files says as a whole; the values are tallo-cli's exit
// status, as cmp's: 0 the same, 1 different, 2 trouble.
enum class CompareResult { Identical = 0, Different = 1, NotCompared = 2 };

struct CompareVerdict {
    CompareResult result = CompareResult::NotCompared;
    // In the interface language, without line ends.
    std::vector<std::u16string> lines;
};

// The verdict over the records of a finished compare, in the order compared:
// files of the same size and the same four digests are identical, and with
// more than two files the groups of identical ones are named. A record not
// hashed to its end is named as not compared and is never identical.
CompareVerdict CompareRecords(const std::vector<FileHashResult>& records);
