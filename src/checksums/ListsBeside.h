#pragma once
#include "checksums/CheckOutcome.h"
#include "engine/RecordRange.h"

#include <atomic>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// Most lists read in one folder; a folder holding more is no download folder.
constexpr size_t MAX_LISTS_BESIDE = 64;

// The checksum lists that lie beside a run's files, found without asking.
// Each folder is looked at once, by name, when its first file is about to
// be read: the names the list-name rule takes, and sidecars named after a
// file ("x.iso.DIGESTS", "x.iso.sha256sum"). Only those are opened, with
// the list reader a check uses. One thread asks at a time.
class ListsBeside {
  public:
    // The digests the lists beside `file` ask of it; its folder is looked at
    // and its lists read first, unless `stop` is set.
    AlgorithmSet DigestsFor(const std::u16string& file, const std::atomic<bool>& stop);
    // The check of the run's files that the lists name, in the form of a
    // check's outcome: only those entries, and the lists that could not be
    // read; nullopt when no list was found.
    std::optional<CheckOutcome> OutcomeOf(RecordRange run) const;

  private:
    struct Folder {
        std::vector<ChecksumList> lists;
        // By the file's key: each entry naming it, as (list, entry).
        std::unordered_map<std::u16string, std::vector<std::pair<size_t, size_t>>> entriesOf;
    };

    const Folder& FolderOf(const std::u16string& file, const std::atomic<bool>& stop);

    std::unordered_map<std::u16string, Folder> m_folders;
    // As first looked at.
    std::vector<const std::pair<const std::u16string, Folder>*> m_inOrder;
};
