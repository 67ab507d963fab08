#include "checksums/CheckOutcome.h"

#include "checksums/RecordDigest.h"

EntryStatus StatusOf(const ChecksumEntry& entry, const FileHashResult& record) {
    switch (record.state) {
    case ResultState::Hashed:
        return RecordDigest(record, entry.kind) == entry.hex ? EntryStatus::Ok
                                                             : EntryStatus::Failed;
    case ResultState::OpenFailed:
        return EntryStatus::Missing;
    default:
        return EntryStatus::NotChecked;
    }
}

CheckOutcome OutcomeOfRun(CheckPlan plan, RecordRange run, bool stopped) {
    CheckOutcome outcome{std::move(plan), {}, stopped};
    outcome.records.reserve(outcome.plan.files.size());
    for (const FileHashResult& record : run) {
        if (outcome.records.size() == outcome.plan.files.size()) {
            break;
        }
        outcome.records.push_back(record);
    }
    outcome.records.resize(outcome.plan.files.size());
    return outcome;
}

CheckCounts CountCheck(const CheckOutcome& outcome) {
    CheckCounts counts;
    const CheckPlan& plan = outcome.plan;
    for (size_t list = 0; list < plan.lists.size(); ++list) {
        counts.notUnderstood += plan.lists[list].notUnderstood.size();
        counts.unreadableLists += plan.lists[list].readable ? 0 : 1;
        const std::vector<ListedEntry>& entries = plan.lists[list].entries;
        for (size_t i = 0; i < entries.size(); ++i) {
            switch (StatusOf(entries[i].entry, outcome.records[plan.fileOfEntry[list][i]])) {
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
            }
        }
    }
    return counts;
}

CheckVerdict VerdictOf(const CheckCounts& counts, bool stopped) {
    if (stopped) {
        return CheckVerdict::Stopped;
    }
    if (counts.failed + counts.missing + counts.notChecked > 0) {
        return CheckVerdict::SomeDiffer;
    }
    if (counts.unreadableLists > 0) {
        return CheckVerdict::ListUnreadable;
    }
    return counts.ok == 0 ? CheckVerdict::NothingChecked : CheckVerdict::AllMatch;
}
