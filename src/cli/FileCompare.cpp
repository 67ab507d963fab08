/*
 * Hashes the files, stores each record at its file's index and lets CompareRecords judge them
 * together; the verdict's value becomes the exit status.
 */
#include "cli/FileCompare.h"

#include "cli/Console.h"
#include "cli/ParallelRun.h"
#include "platform/TextConversion.h"
#include "report/CompareVerdict.h"
#include "report/ErrorText.h"

int CompareFiles(const std::vector<std::u16string>& files, unsigned jobs) {
    std::vector<FileHashResult> records(files.size());
    HashFilesInOrder(files, {}, jobs, OutcomeForm{}, [&](size_t index, FileOutcome& outcome) {
        if (outcome.state != ResultState::Hashed) {
            WriteDiagnostic(Utf16ToUtf8(ErrorText(*outcome.record)));
        }
        // A failed file's record is stored too, so the verdict sees it. The move must follow the
        // message, which reads the record.
        records[index] = std::move(*outcome.record);
    });
    const CompareVerdict verdict = CompareRecords(records);
    for (const std::u16string& line : verdict.lines) {
        WriteOut(line + u"\r\n");
    }
    return static_cast<int>(verdict.result);
}
