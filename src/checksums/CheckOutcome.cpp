/*
 * Turns the records of a finished or stopped run into the answer of a checksum check. OutcomeOfRun
 * first lines the records up with the plan's files, so that one index serves both; EntryStatusIn
 * then finds an entry's record through the plan's `fileOfEntry` and judges it with StatusOf.
 * CountCheck adds up these statuses and the state of the lists themselves, and VerdictOf reduces
 * the counts to a single verdict. Nothing here opens a file or computes a digest.
 */
#include "checksums/CheckOutcome.h"

#include "checksums/RecordDigest.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

// Tries the entry's candidates in the order of ALGORITHMS and returns the first that matches. A
// digest the record lacks is skipped. The comparison is exact, and the line parser stores
// `entry.hex` in lower case, so RecordDigest has to give lower case too.
std::optional<AlgorithmId> MatchedAlgorithm(const ChecksumEntry& entry,
                                            const FileHashResult& record) {
    const AlgorithmSet candidates = CandidatesOf(entry);
    for (const Algorithm& algorithm : ALGORITHMS) {
        if (candidates.Has(algorithm.id) && !record.Digest(algorithm.id).empty() &&
            RecordDigest(record, algorithm.id) == entry.hex) {
            return algorithm.id;
        }
    }
    return std::nullopt;
}

EntryStatus StatusOf(const ChecksumEntry& entry, const FileHashResult& record) {
    switch (record.state) {
    case ResultState::Hashed: {
        if (MatchedAlgorithm(entry, record)) {
            return EntryStatus::Ok;
        }
        // A digest the record lacks was not computed: not checked, never a verdict.
        const AlgorithmSet candidates = CandidatesOf(entry);
        // With two candidates of the same length, one computed and different, the other not
        // computed, the entry is NotChecked: the missing digest might have matched.
        const bool allComputed = std::ranges::all_of(ALGORITHMS, [&](const Algorithm& algorithm) {
            return !candidates.Has(algorithm.id) || !record.Digest(algorithm.id).empty();
        });
        return allComputed ? EntryStatus::Failed : EntryStatus::NotChecked;
    }
    case ResultState::OpenFailed:
        return EntryStatus::Missing;
    // Takes in the state New that OutcomeOfRun leaves for a file without a record.
    default:
        return EntryStatus::NotChecked;
    }
}

// The run was given the plan's files and a record keeps its file's path as
// given, so the path is the key: no record can stand for another file.
CheckOutcome OutcomeOfRun(CheckPlan plan, RecordRange run, bool stopped) {
    // `plan` is moved from here on; the code below must read `outcome.plan`.
    CheckOutcome outcome{std::move(plan), {}, stopped};
    // The keys are views of the records' own paths, so the map is good only while `run` is
    // unchanged.
    std::unordered_map<std::u16string_view, const FileHashResult*> byPath;
    for (const FileHashResult& record : run) {
        byPath.try_emplace(record.path, &record);
    }
    // Sized to the plan's files first, so that records[i] belongs to files[i] even where the run
    // has gaps.
    outcome.records.resize(outcome.plan.files.size());
    for (size_t i = 0; i < outcome.plan.files.size(); ++i) {
        if (const auto found = byPath.find(outcome.plan.files[i]); found != byPath.end()) {
            outcome.records[i] = *found->second;
        }
    }
    return outcome;
}

EntryStatus EntryStatusIn(const CheckOutcome& outcome, size_t list, size_t entry) {
    const ListedEntry& listed = outcome.plan.lists[list].entries[entry];
    // Must come before the lookup: a refused entry's index is NO_FILE, far outside `records`.
    if (listed.refused) {
        return EntryStatus::Refused;
    }
    return StatusOf(listed.entry, outcome.records[outcome.plan.fileOfEntry[list][entry]]);
}

namespace {

void CountList(const ChecksumList& list, CheckCounts& counts) {
    // A list over a limit counts as too large, not as unreadable as well.
    const bool tooLarge = list.tooLarge || list.tooManyEntries;
    counts.notUnderstood += list.notUnderstoodCount;
    counts.uncheckedNames += list.uncheckedNameCount;
    counts.unreadableLists += !list.readable && !tooLarge ? 1 : 0;
    counts.tooLargeLists += tooLarge ? 1 : 0;
    counts.listsWithoutLines += list.readable && list.entries.empty() ? 1 : 0;
    const ListSigning signing = SigningOf(list);
    counts.badSignatures += signing == ListSigning::Bad ? 1 : 0;
    counts.unsignedLists += signing == ListSigning::Unsigned ? 1 : 0;
}

void CountEntry(EntryStatus status, CheckCounts& counts) {
    switch (status) {
    case EntryStatus::Ok:
        ++counts.ok;
        break;
    case EntryStatus::Failed:
        ++counts.failed;
        break;
    case EntryStatus::Missing:
        ++counts.missing;
        break;
    case EntryStatus::NotChecked:
        ++counts.notChecked;
        break;
    case EntryStatus::Refused:
        ++counts.refused;
        break;
    }
}

} // namespace

// Counts lines, not files: one matching file named on two lines adds 2 to `ok`.
CheckCounts CountCheck(const CheckOutcome& outcome) {
    CheckCounts counts;
    const CheckPlan& plan = outcome.plan;
    for (size_t list = 0; list < plan.lists.size(); ++list) {
        CountList(plan.lists[list], counts);
        for (size_t i = 0; i < plan.lists[list].entries.size(); ++i) {
            CountEntry(EntryStatusIn(outcome, list, i), counts);
        }
    }
    return counts;
}

// Any list or entry that could not be checked makes the whole check a
// failure, however many others matched.
CheckVerdict VerdictOf(const CheckCounts& counts, bool stopped, LinesNotUnderstood lines) {
    // The order of these tests is the ranking of the verdicts, as the first that applies wins:
    // with 1 failed and 2 refused entries the verdict is SomeDiffer, not NamesRefused.
    if (stopped) {
        return CheckVerdict::Stopped;
    }
    if (counts.badSignatures > 0) {
        return CheckVerdict::SignatureBad;
    }
    if (counts.unsignedLists > 0) {
        return CheckVerdict::SignatureMissing;
    }
    if (counts.failed + counts.missing + counts.notChecked > 0) {
        return CheckVerdict::SomeDiffer;
    }
    if (counts.refused > 0) {
        return CheckVerdict::NamesRefused;
    }
    if (counts.unreadableLists > 0) {
        return CheckVerdict::ListUnreadable;
    }
    if (counts.tooLargeLists > 0) {
        return CheckVerdict::ListTooLarge;
    }
    // Every other entry count is zero by now, so no `ok` means there was no entry at all. A sole
    // list without lines therefore ends here, not at ListWithoutLines.
    if (counts.ok == 0) {
        return CheckVerdict::NothingChecked;
    }
    if (counts.listsWithoutLines > 0) {
        return CheckVerdict::ListWithoutLines;
    }
    if (lines == LinesNotUnderstood::EveryFails && counts.notUnderstood > 0) {
        return CheckVerdict::NotUnderstood;
    }
    if (lines != LinesNotUnderstood::Tolerated && counts.uncheckedNames > 0) {
        return CheckVerdict::NamedNotChecked;
    }
    return CheckVerdict::AllMatch;
}

UncheckedNames UncheckedNamesOf(const CheckPlan& plan) {
    UncheckedNames names;
    for (const ChecksumList& list : plan.lists) {
        names.count += list.uncheckedNameCount;
        for (const std::string& name : list.uncheckedNames) {
            // Only the kept names are capped; `count` covers every list in full, so the caller
            // gets its "and 3 more" from the difference.
            if (names.first.size() < KEPT_UNCHECKED_NAMES) {
                names.first.push_back(name);
            }
        }
    }
    return names;
}
