/*
 * Hashes one file through RunWorker behind a bridge that shows nothing, then reduces its record to
 * the form asked for: the whole record on the heap, or only its state and text block.
 */
#include "cli/FileOutcome.h"

#include "cli/QuietBridge.h"
#include "cli/WorkerRun.h"
#include "report/ResultRenderer.h"

#include <list>
#include <utility>

FileOutcome OutcomeOf(FileHashResult record, OutcomeForm form) {
    if (!form.block) {
        // Copied before the record is moved from in the next statement.
        const ResultState state = record.state;
        return {state, {}, std::make_unique<FileHashResult>(std::move(record))};
    }
    return {record.state, ResultBlockText(record, form.upperCase), nullptr};
}

FileOutcome HashOneFile(const std::u16string& path, AlgorithmSet digests, OutcomeForm form,
                        bool digestHelper) {
    QuietBridge quiet;
    std::list<FileHashResult> records =
        RunWorker(quiet, {path}, form.upperCase, digestHelper, std::vector<AlgorithmSet>{digests});
    // A run cut short by a lack of memory may have made no record.
    return OutcomeOf(records.empty() ? FileHashResult{} : std::move(records.back()), form);
}
