/*
 * Turns hashed records into checksum lines. HashFilesInOrder calls the lambda in path order and
 * one call at a time, so the buffer and the result flag need no lock although several threads may
 * call it.
 */
#include "cli/SumWriter.h"

#include "checksums/ChecksumLine.h"
#include "checksums/ListFile.h"
#include "checksums/RecordLines.h"
#include "cli/BufferedOut.h"
#include "cli/Console.h"
#include "cli/ParallelRun.h"
#include "platform/TextConversion.h"
#include "report/ErrorText.h"

bool WriteChecksumLines(const CliOptions& options, const NextPath& nextPath, unsigned jobs) {
    bool allWritten = true;
    // One set for the whole run: each file is hashed once for all the kinds asked for.
    AlgorithmSet asked;
    for (AlgorithmId kind : options.sums) {
        asked.Add(kind);
    }
    BufferedOut out;
    HashFilesInOrder(nextPath, asked, jobs, OutcomeForm{}, [&](size_t, FileOutcome& outcome) {
        // OutcomeForm{} leaves block false, so the outcome carries a record and this pointer is
        // set.
        const FileHashResult& record = *outcome.record;
        // Lines written before a diagnostic stay before it where both go to one place.
        if (record.state != ResultState::Hashed) {
            out.Flush();
            WriteDiagnostic(Utf16ToUtf8(ErrorText(record)));
            allWritten = false;
        } else if (const auto lines = RecordLines(record, options.sums, options.sumForm,
                                                  NameInList(record.path))) {
            out.AddLines(*lines);
        } else {
            out.Flush();
            WriteDiagnostic(CheckReportName(Utf16ToUtf8(record.path)) +
                            ": an SFV line cannot hold a line break");
            allWritten = false;
        }
    });
    return allWritten;
}
