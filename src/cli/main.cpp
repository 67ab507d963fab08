#include "cli/BlockRun.h"
#include "cli/ChecksumCheck.h"
#include "cli/CliOptions.h"
#include "cli/Console.h"
#include "cli/DirectoryWalk.h"
#include "cli/FileCompare.h"
#include "cli/SumWriter.h"
#include "cli/TextHash.h"
#include "platform/TextConversion.h"
#include "strings/UIStrings.h"

#include <algorithm>
#include <thread>

namespace {

unsigned JobsWanted(const CliOptions& options) {
    if (options.jobs) {
        return options.jobs;
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

// Hashing modes: the files the arguments stand for, then blocks or lines.
int HashFiles(const CliOptions& options) {
    const ExpandedArguments expanded = ExpandArguments(options.files, options.recursive);
    for (const std::u16string& folder : expanded.unreadableFolders) {
        WriteDiagnostic(Utf16ToUtf8(folder) + ": cannot read the folder");
    }
    const unsigned jobs = JobsWanted(options);
    const bool allDone = options.mode == CliMode::Sums
                             ? WriteChecksumLines(options, expanded.files, jobs)
                             : WriteBlocks(expanded.files, !options.lowerCase, jobs);
    return allDone && expanded.unreadableFolders.empty() ? 0 : 1;
}

int Run(const std::vector<std::u16string>& args) {
    const CliOptions options = ParseCliOptions(args);
    if (options.help) {
        WriteOut(Utf8ToUtf16(CliUsage()));
        return 0;
    }
    if (!options.error.empty()) {
        WriteDiagnostic(options.error + " (try --help)");
        return 2;
    }
    RegisterUIStrings();
    if (options.mode == CliMode::Compare) {
        return CompareFiles(options.files, JobsWanted(options));
    }
    if (options.mode == CliMode::Text) {
        return HashText(*options.text, !options.lowerCase);
    }
    if (options.mode == CliMode::Check) {
        KeySet keys;
        if (options.key) {
            auto given = KeysFrom(*options.key);
            if (!given) {
                WriteDiagnostic(
                    "--key: not a minisign or signify public key, nor a file holding one");
                return 2;
            }
            keys = std::move(*given);
        }
        return CheckChecksumLists(options.files, {options.quiet, options.strict},
                                  JobsWanted(options), keys);
    }
    return HashFiles(options);
}

} // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
    std::vector<std::u16string> args;
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(reinterpret_cast<const char16_t*>(argv[i]));
    }
    return Run(args);
}
#else
int main(int argc, char** argv) {
    std::vector<std::u16string> args;
    for (int i = 1; i < argc; ++i) {
        args.push_back(OsNameToWide(argv[i]));
    }
    return Run(args);
}
#endif
