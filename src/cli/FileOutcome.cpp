/*
 * Pairs a finished record with its rendered text block, and can produce that record itself by
 * running the worker on a list of one path with a bridge that shows nothing.
 */
#include "cli/FileOutcome.h"

#include "cli/QuietBridge.h"
#include "cli/WorkerRun.h"
#include "report/ResultRenderer.h"

#include <list>
#include <utility>

FileOutcome OutcomeOf(FileHashResult record, bool upperCase) {
    // Rendered before the return statement, which moves the record's contents away.
    std::u16string blockText = ResultBlockText(record, upperCase);
    return {std::move(blockText), std::move(record)};
}

FileOutcome HashOneFile(const std::u16string& path, AlgorithmSet digests, bool upperCase,
                        bool digestHelper) {
    QuietBridge quiet;
    std::list<FileHashResult> records =
        RunWorker(quiet, {path}, upperCase, digestHelper, std::vector<AlgorithmSet>{digests});
    // A run cut short by a lack of memory may have made no record.
    return OutcomeOf(records.empty() ? FileHashResult{} : std::move(records.back()), upperCase);
}
