#include "cli/SumWriter.h"

#include "cli/ChecksumLine.h"
#include "cli/Console.h"
#include "cli/ListFile.h"
#include "cli/ParallelRun.h"
#include "cli/RecordDigest.h"
#include "platform/TextConversion.h"

namespace {

// The lines of one hashed file, each ending in CR LF, or nullopt when the
// form cannot hold its name.
std::optional<std::string> LinesFor(const CliOptions& options, const FileHashResult& record) {
    const std::string name = NameInList(record.path);
    std::string lines;
    for (DigestKind kind : options.sums) {
        const std::string hex = RecordDigest(record, kind);
        if (options.sumForm == SumForm::Sfv) {
            const auto line = FormatSfvLine(hex, name);
            if (!line) {
                return std::nullopt;
            }
            lines += *line;
        } else {
            lines += options.sumForm == SumForm::Tag ? FormatTagLine(kind, hex, name)
                                                     : FormatSumLine(hex, name);
        }
        lines += "\r\n";
    }
    return lines;
}

} // namespace

bool WriteChecksumLines(const CliOptions& options, const std::vector<std::u16string>& files,
                        unsigned jobs) {
    bool allWritten = true;
    HashFilesInOrder(files, jobs, true, [&](size_t, FileOutcome& outcome) {
        const FileHashResult& record = outcome.record;
        if (record.state != ResultState::Hashed) {
            WriteDiagnostic(Utf16ToUtf8(record.errorText));
            allWritten = false;
        } else if (const auto lines = LinesFor(options, record)) {
            WriteOutLines(*lines);
        } else {
            WriteDiagnostic(CheckReportName(Utf16ToUtf8(record.path)) +
                            ": an SFV line cannot hold a line break");
            allWritten = false;
        }
    });
    return allWritten;
}
