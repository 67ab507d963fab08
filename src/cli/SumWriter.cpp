/*
 * Hashes the files with the algorithms asked for and prints their checksum lines in the order of
 * the files. The lambda gets one outcome at a time, so it can change allWritten without a lock
 * even though the calls may come from different threads. A file that fails is reported and the
 * rest still go on.
 */
#include "cli/SumWriter.h"

#include "checksums/ChecksumLine.h"
#include "checksums/ListFile.h"
#include "checksums/RecordLines.h"
#include "cli/Console.h"
#include "cli/ParallelRun.h"
#include "platform/TextConversion.h"
#include "report/ErrorText.h"

bool WriteChecksumLines(const CliOptions& options, const std::vector<std::u16string>& files,
                        unsigned jobs) {
    bool allWritten = true;
    AlgorithmSet asked;
    for (AlgorithmId kind : options.sums) {
        asked.Add(kind);
    }
    // Each file has its own entry, all alike, so DigestsOf never falls back to its default set.
    const std::vector<AlgorithmSet> digests(files.size(), asked);
    HashFilesInOrder(files, digests, jobs, true, [&](size_t, FileOutcome& outcome) {
        const FileHashResult& record = outcome.record;
        if (record.state != ResultState::Hashed) {
            WriteDiagnostic(Utf16ToUtf8(ErrorText(record)));
            allWritten = false;
        } else if (const auto lines = RecordLines(record, options.sums, options.sumForm,
                                                  NameInList(record.path))) {
            WriteOutLines(*lines);
        } else {
            WriteDiagnostic(CheckReportName(Utf16ToUtf8(record.path)) +
                            ": an SFV line cannot hold a line break");
            allWritten = false;
        }
    });
    return allWritten;
}
