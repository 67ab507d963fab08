/*
 * Merges the entries of several lists into one set of files to hash, keeping for each entry the
 * index that leads back to its file.
 */
#include "checksums/CheckPlan.h"

#include <unordered_map>

CheckPlan PlanCheck(std::vector<ChecksumList> lists) {
    CheckPlan plan;
    std::unordered_map<std::u16string, size_t> indexOf;
    for (const ChecksumList& list : lists) {
        std::vector<size_t>& files = plan.fileOfEntry.emplace_back();
        for (const ListedEntry& listed : list.entries) {
            if (listed.refused) {
                // Holds the refused entry's place, so that later entries keep their index.
                files.push_back(NO_FILE);
                continue;
            }
            // The next free index is offered; a file already seen keeps its old one, so lines
            // naming a, b, a give 0, 1, 0.
            const auto [at, added] = indexOf.try_emplace(listed.file, plan.files.size());
            if (added) {
                plan.files.push_back(listed.file);
                plan.digestsOf.emplace_back();
            }
            plan.digestsOf[at->second].Add(CandidatesOf(listed.entry));
            files.push_back(at->second);
        }
    }
    // Moved only now, as the loop reads `lists`.
    plan.lists = std::move(lists);
    return plan;
}

CheckPlan PlanCheckOf(const std::vector<std::u16string>& listPaths,
                      const std::atomic<bool>* abandoned, const KeySet& keys) {
    std::vector<ChecksumList> lists;
    for (const std::u16string& path : listPaths) {
        lists.push_back(ReadSignedChecksumList(path, keys, abandoned));
    }
    return PlanCheck(std::move(lists));
}
