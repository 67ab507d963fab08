#include "cli/ChecksumCheck.h"

#include "checksums/CheckOutcome.h"
#include "checksums/CheckPlan.h"
#include "checksums/ListSignatureText.h"
#include "cli/Console.h"
#include "cli/ParallelRun.h"
#include "platform/TextConversion.h"
#include "report/ErrorText.h"

namespace {

struct ListTally {
    size_t mismatched = 0;
    size_t unread = 0;
    size_t refused = 0;
};

// An entry of the plan: its list and its place there.
struct ListedAt {
    size_t list;
    size_t entry;
};

// The window's verdict as an exit status: 0 all match, 2 when a list could
// not be checked at all, 1 for the rest. Files that differ come first there,
// so a mismatch is never hidden behind another list's trouble.
int ExitStatusOf(CheckVerdict verdict) {
    switch (verdict) {
    case CheckVerdict::AllMatch:
        return 0;
    case CheckVerdict::ListUnreadable:
    case CheckVerdict::ListTooLarge:
    case CheckVerdict::NothingChecked:
    case CheckVerdict::ListWithoutLines:
        return 2;
    case CheckVerdict::SomeDiffer:
    case CheckVerdict::NamesRefused:
    case CheckVerdict::Stopped:
    case CheckVerdict::SignatureBad:
    case CheckVerdict::SignatureMissing:
    case CheckVerdict::NamedNotChecked:
    case CheckVerdict::NotUnderstood:
        break;
    }
    return 1;
}

// "1 line is", "2 lines are": the counted warnings of coreutils.
std::string Counted(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

class CheckRun {
  public:
    CheckRun(CheckPlan plan, bool quiet, LinesNotUnderstood lines)
        : m_outcome{std::move(plan), {}, false}, m_quiet(quiet), m_lines(lines),
          m_tallies(m_outcome.plan.lists.size()) {
        for (size_t list = 0; list < m_outcome.plan.lists.size(); ++list) {
            for (size_t entry = 0; entry < m_outcome.plan.lists[list].entries.size(); ++entry) {
                m_listed.push_back({list, entry});
            }
        }
    }

    // Before any file: what each list's signatures say.
    void ReportSignatures() const {
        for (const ChecksumList& list : m_outcome.plan.lists) {
            for (const ListSignature& signature : list.signatures) {
                std::string text = Utf16ToUtf8(list.path) + ": ";
                for (const std::u16string& line : ListSignatureLines(signature)) {
                    text += Utf16ToUtf8(line) + "\r\n";
                }
                WriteOutLines(text);
            }
        }
    }

    void HashAndReport(unsigned jobs) {
        m_outcome.records.resize(m_outcome.plan.files.size());
        HashFilesInOrder(m_outcome.plan.files, m_outcome.plan.digestsOf, jobs, OutcomeForm{},
                         [&](size_t index, FileOutcome& outcome) {
                             m_outcome.records[index] = std::move(*outcome.record);
                             // Lines name files in the order they were first listed, so every
                             // line up to one naming a later file can be reported now.
                             while (m_reported < m_listed.size() &&
                                    ReportableAfter(m_listed[m_reported], index)) {
                                 Report(m_listed[m_reported++]);
                             }
                         });
        // Refused lines after the last file's.
        while (m_reported < m_listed.size()) {
            Report(m_listed[m_reported++]);
        }
    }

    // The diagnostics of each list, and the exit status of the whole check.
    int Summarise() const {
        for (size_t i = 0; i < m_outcome.plan.lists.size(); ++i) {
            const ChecksumList& list = m_outcome.plan.lists[i];
            const ListTally& tally = m_tallies[i];
            const std::string path = Utf16ToUtf8(list.path);
            if (list.tooLarge) {
                WriteDiagnostic(path + ": larger than " + std::to_string(MAX_LIST_BYTES >> 20) +
                                " MB, not read");
                continue;
            }
            if (list.tooManyEntries) {
                WriteDiagnostic(path + ": more than " + std::to_string(MAX_LIST_ENTRIES) +
                                " checksum lines, not read");
                continue;
            }
            if (!list.readable) {
                WriteDiagnostic(path + ": cannot be read");
                continue;
            }
            if (list.entries.empty()) {
                WriteDiagnostic(path + ": no properly formatted checksum lines found");
                continue;
            }
            Warn(list.notUnderstoodCount, "line is improperly formatted",
                 "lines are improperly formatted");
            Warn(tally.unread, "listed file could not be read", "listed files could not be read");
            Warn(tally.mismatched, "computed checksum did NOT match",
                 "computed checksums did NOT match");
            Warn(tally.refused, "network or device name was refused",
                 "network or device names were refused");
            WarnUnchecked(list);
            if (SigningOf(list) == ListSigning::Unsigned) {
                WriteDiagnostic(path + ": no signature verified with the key given");
            }
        }
        return ExitStatusOf(VerdictOf(CountCheck(m_outcome), m_outcome.stopped, m_lines));
    }

  private:
    static void Warn(size_t count, const char* one, const char* many) {
        if (count) {
            WriteDiagnostic("WARNING: " + Counted(count, one, many));
        }
    }

    // Where lines not understood fail the check, the files they name are told.
    void WarnUnchecked(const ChecksumList& list) const {
        if (m_lines == LinesNotUnderstood::Tolerated) {
            return;
        }
        for (const std::string& name : list.uncheckedNames) {
            WriteOutLines(CheckReportName(name) + ": FAILED its line is not understood\r\n");
        }
        Warn(list.uncheckedNameCount - list.uncheckedNames.size(),
             "more file named on a line not understood was not checked",
             "more files named on lines not understood were not checked");
    }

    // A line the list's name does not fit says so, as the window's report does.
    static void WarnAgainstListName(const ChecksumList& list, size_t entry, const std::string& name,
                                    AlgorithmId checkedAs) {
        const ListedEntry& listed = list.entries[entry];
        if (listed.againstListName) {
            WriteDiagnostic(name + ": checked as " + std::string(AlgorithmOf(checkedAs).name) +
                            " by the digest's length; the list's name says " +
                            AlgorithmNamesOf(list.namedAlgorithms));
        }
    }

    size_t FileOf(const ListedAt& at) const {
        return m_outcome.plan.fileOfEntry[at.list][at.entry];
    }

    // A refused line has no file and can be reported at any time.
    bool ReportableAfter(const ListedAt& at, size_t index) const {
        return FileOf(at) == NO_FILE || FileOf(at) <= index;
    }

    void Report(const ListedAt& at) {
        const ChecksumEntry& entry = m_outcome.plan.lists[at.list].entries[at.entry].entry;
        ListTally& tally = m_tallies[at.list];
        const std::string name = CheckReportName(entry.name);
        if (m_outcome.plan.lists[at.list].entries[at.entry].refused) {
            ++tally.refused;
            WriteOutLines(name + ": FAILED refused: network or device name\r\n");
            return;
        }
        const FileHashResult& record = m_outcome.records[FileOf(at)];
        const AlgorithmId checkedAs = MatchedAlgorithm(entry, record).value_or(entry.kind);
        WarnAgainstListName(m_outcome.plan.lists[at.list], at.entry, name, checkedAs);
        switch (StatusOf(entry, record)) {
        case EntryStatus::Ok:
            if (!m_quiet) {
                // A line nothing decided names the algorithm that matched,
                // unless it is its length's own, as coreutils' lines read.
                const std::string as = checkedAs == entry.kind
                                           ? std::string()
                                           : " (" + std::string(AlgorithmOf(checkedAs).name) + ")";
                WriteOutLines(name + ": OK" + as + "\r\n");
            }
            break;
        case EntryStatus::Failed:
            ++tally.mismatched;
            WriteOutLines(name + ": FAILED\r\n");
            break;
        case EntryStatus::Missing:
        case EntryStatus::NotChecked:
        case EntryStatus::Refused:
            ++tally.unread;
            WriteDiagnostic(Utf16ToUtf8(ErrorText(record)));
            WriteOutLines(name + ": FAILED open or read\r\n");
            break;
        }
    }

    CheckOutcome m_outcome;
    bool m_quiet;
    LinesNotUnderstood m_lines;
    std::vector<ListTally> m_tallies;
    std::vector<ListedAt> m_listed;
    size_t m_reported = 0;
};

// "-" is standard input, as for the other tools: its names are taken from the
// current folder, and it has no file beside which a signature could lie.
ChecksumList StandardInputList(const KeySet& keys) {
    const auto bytes = ReadStandardInput(MAX_LIST_BYTES + 1);
    if (!bytes || bytes->size() > MAX_LIST_BYTES) {
        ChecksumList unread;
        unread.path = STANDARD_INPUT;
        unread.tooLarge = bytes.has_value();
        return unread;
    }
    return ParseSignedChecksumList(STANDARD_INPUT, *bytes, keys, SignaturesBeside::None);
}

} // namespace

int CheckChecksumLists(const std::vector<std::u16string>& paths, CheckFlags flags, unsigned jobs,
                       const KeySet& keys) {
    std::vector<ChecksumList> lists;
    for (const std::u16string& path : paths) {
        lists.push_back(path == STANDARD_INPUT ? StandardInputList(keys)
                                               : ReadSignedChecksumList(path, keys));
    }
    // Plain lines are read as coreutils reads them; a key asks more.
    const LinesNotUnderstood lines = flags.strict   ? LinesNotUnderstood::EveryFails
                                     : keys.Empty() ? LinesNotUnderstood::Tolerated
                                                    : LinesNotUnderstood::NamedFail;
    CheckRun run(PlanCheck(std::move(lists)), flags.quiet, lines);
    run.ReportSignatures();
    run.HashAndReport(jobs);
    return run.Summarise();
}
