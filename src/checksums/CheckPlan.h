#pragma once
#include "checksums/ChecksumList.h"

#include <string>
#include <vector>

// The lists of one check and the files to hash for it: each file once,
// however many lines name it, in the order lines first name them.
struct CheckPlan {
    std::vector<ChecksumList> lists;
    std::vector<std::u16string> files;
    // For each file, the digests its lines ask for.
    std::vector<AlgorithmSet> digestsOf;
    // For each list, for each of its entries: the index of its file in
    // `files`, or NO_FILE for a refused entry.
    std::vector<std::vector<size_t>> fileOfEntry;
};

constexpr size_t NO_FILE = static_cast<size_t>(-1);

CheckPlan PlanCheck(std::vector<ChecksumList> lists);
// Reads the lists at these paths with their signatures and plans their
// check; `keys` as for ReadSignedChecksumList, `abandoned` as for ReadChecksumList.
CheckPlan PlanCheckOf(const std::vector<std::u16string>& listPaths,
                      const std::atomic<bool>* abandoned = nullptr, const KeySet& keys = {});
