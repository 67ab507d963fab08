/*
 * The command line's entry point: turns the arguments into UTF-16, parses them and hands over to
 * the mode chosen. Help and option errors are settled before anything is read. What the mode
 * returns becomes the exit status, while bad options or keys give 2.
 */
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

#ifdef __linux__
#include <sched.h>
#endif

namespace {

// The cores this process may run on: a run confined to some (taskset, a
// container's share) gets a thread for each of those, not for every core of
// the machine.
unsigned UsableCores() {
#ifdef __linux__
    cpu_set_t cores;
    CPU_ZERO(&cores);
    // The call fails where the machine has more processors than a cpu_set_t can hold; the count
    // below then stands in.
    if (sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) > 0) {
        return static_cast<unsigned>(CPU_COUNT(&cores));
    }
#endif
    // The library may return 0 when it cannot tell the number, and a run needs at least one
    // thread.
    return std::max(1u, std::thread::hardware_concurrency());
}

unsigned JobsWanted(const CliOptions& options) {
    // Zero means no number was given.
    if (options.jobs) {
        return options.jobs;
    }
    return UsableCores();
}

// Hashing modes: the files the arguments stand for, then blocks or lines.
int HashFiles(const CliOptions& options) {
    // The walk hands out paths as the hashing asks for them, so it must outlive the run, and
    // folder diagnostics can come between results.
    FileWalk walk(options.files, options.recursive, [](const std::u16string& folder) {
        WriteDiagnostic(Utf16ToUtf8(folder) + ": cannot read the folder");
    });
    const NextPath nextPath = [&walk] { return walk.Next(); };
    const unsigned jobs = JobsWanted(options);
    const bool allDone = options.mode == CliMode::Sums
                             ? WriteChecksumLines(options, nextPath, jobs)
                             : WriteBlocks(nextPath, !options.lowerCase, jobs);
    // The walk is asked only after the hashing, as a folder may turn out unreadable while paths
    // are still being drawn. One unreadable folder gives 1 even when every file found was hashed.
    return allDone && !walk.AnyUnreadable() ? 0 : 1;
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
    // Done once here, before any mode runs and before other threads start.
    RegisterUIStrings();
    if (options.mode == CliMode::Compare) {
        return CompareFiles(options.files, JobsWanted(options));
    }
    if (options.mode == CliMode::Text) {
        return HashText(*options.text, !options.lowerCase);
    }
    if (options.mode == CliMode::Check) {
        KeySet keys;
        for (const std::u16string& key : options.keys) {
            // Each argument may yield several keys, gathered into one set for all the lists. One
            // bad argument ends the run before a list is opened.
            auto given = KeysFrom(key);
            if (!given) {
                WriteDiagnostic("--key: not a minisign, signify or OpenPGP public key, nor a file "
                                "holding one");
                return 2;
            }
            keys.Add(std::move(*given));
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
    // Starts at 1, as argv[0] is the program's own name.
    for (int i = 1; i < argc; ++i) {
        // wchar_t is 16 bits wide on Windows and holds UTF-16, so the units are taken over without
        // conversion.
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
