#include "cli/ChecksumCheck.h"

#include "cli/ChecksumLine.h"
#include "cli/Console.h"
#include "cli/ListFile.h"
#include "cli/ParallelRun.h"
#include "cli/RecordDigest.h"
#include "platform/TextConversion.h"

#include <map>

namespace {

struct ListTally {
    std::u16string path;
    bool unreadable = false;
    size_t entries = 0;
    size_t malformed = 0;
    size_t mismatched = 0;
    size_t unread = 0;
};

struct ListedFile {
    size_t list;
    ChecksumEntry entry;
    size_t file; // index into the files to hash
};

// "1 line is", "2 lines are": the counted warnings of coreutils.
std::string Counted(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

class CheckRun {
  public:
    explicit CheckRun(bool quiet) : m_quiet(quiet) {}

    void ReadList(const std::u16string& path) {
        ListTally& tally = m_lists.emplace_back();
        tally.path = path;
        const auto bytes = ReadWholeFile(path);
        if (!bytes) {
            tally.unreadable = true;
            return;
        }
        for (std::string_view line : SplitListLines(*bytes)) {
            ParsedLine parsed = ParseChecksumLine(line);
            if (parsed.what == LineClass::Malformed) {
                ++tally.malformed;
            }
            if (parsed.what != LineClass::Entry) {
                continue;
            }
            ++tally.entries;
            const std::u16string file = ResolveListedName(path, NameFromList(parsed.entry.name));
            const auto [at, added] = m_fileIndex.try_emplace(file, m_files.size());
            if (added) {
                m_files.push_back(file);
            }
            m_listed.push_back({m_lists.size() - 1, std::move(parsed.entry), at->second});
        }
    }

    void HashAndReport(unsigned jobs) {
        m_records.resize(m_files.size());
        HashFilesInOrder(m_files, jobs, true, [&](size_t index, FileOutcome& outcome) {
            m_records[index] = std::move(outcome.record);
            // Lines name files in the order they were first listed, so every
            // line up to one naming a later file can be reported now.
            while (m_reported < m_listed.size() && m_listed[m_reported].file <= index) {
                Report(m_listed[m_reported++]);
            }
        });
    }

    int Summarise() const {
        int status = 0;
        for (const ListTally& tally : m_lists) {
            const std::string list = Utf16ToUtf8(tally.path);
            if (tally.unreadable) {
                WriteDiagnostic(list + ": cannot be read");
                status = 2;
                continue;
            }
            if (tally.entries == 0) {
                WriteDiagnostic(list + ": no properly formatted checksum lines found");
                status = 2;
                continue;
            }
            Warn(tally.malformed, "line is improperly formatted", "lines are improperly formatted");
            Warn(tally.unread, "listed file could not be read", "listed files could not be read");
            Warn(tally.mismatched, "computed checksum did NOT match",
                 "computed checksums did NOT match");
            if ((tally.unread || tally.mismatched) && status == 0) {
                status = 1;
            }
        }
        return status;
    }

  private:
    static void Warn(size_t count, const char* one, const char* many) {
        if (count) {
            WriteDiagnostic("WARNING: " + Counted(count, one, many));
        }
    }

    void Report(const ListedFile& listed) {
        const FileHashResult& record = m_records[listed.file];
        ListTally& tally = m_lists[listed.list];
        const std::string name = CheckReportName(listed.entry.name);
        if (record.state != ResultState::Hashed) {
            ++tally.unread;
            WriteDiagnostic(Utf16ToUtf8(record.errorText));
            WriteOutLines(name + ": FAILED open or read\r\n");
        } else if (RecordDigest(record, listed.entry.kind) != listed.entry.hex) {
            ++tally.mismatched;
            WriteOutLines(name + ": FAILED\r\n");
        } else if (!m_quiet) {
            WriteOutLines(name + ": OK\r\n");
        }
    }

    bool m_quiet;
    std::vector<ListTally> m_lists;
    std::vector<ListedFile> m_listed;
    std::vector<std::u16string> m_files;
    std::map<std::u16string, size_t> m_fileIndex;
    std::vector<FileHashResult> m_records;
    size_t m_reported = 0;
};

} // namespace

int CheckChecksumLists(const std::vector<std::u16string>& lists, bool quiet, unsigned jobs) {
    CheckRun run(quiet);
    for (const std::u16string& list : lists) {
        run.ReadList(list);
    }
    run.HashAndReport(jobs);
    return run.Summarise();
}
