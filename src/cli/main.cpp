#include "cli/CliOptions.h"
#include "cli/Console.h"
#include "cli/ConsoleBridge.h"
#include "engine/HashJob.h"
#include "engine/TextHelpers.h"
#include "strings/UIStrings.h"

namespace {

int Run(const std::vector<std::u16string>& args) {
    const CliOptions options = ParseCliOptions(args);
    if (options.help) {
        WriteOut(Utf8ToUtf16(CLI_USAGE));
        return 0;
    }
    if (!options.error.empty()) {
        WriteErr("tallo-cli: " + options.error + " (try --help)\n");
        return 2;
    }
    RegisterUIStrings();
    ConsoleBridge bridge(ErrIsTerminal());
    HashJob job;
    job.bridge = &bridge;
    job.upperCase = !options.lowerCase;
    job.paths = options.files;
    job.fileCount = static_cast<uint32_t>(job.paths.size());
    job.running = true;
    HashThreadProc(&job);
    return bridge.AnyFailed() ? 1 : 0;
}

} // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
    std::vector<std::u16string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(reinterpret_cast<const char16_t*>(argv[i]));
    return Run(args);
}
#else
int main(int argc, char** argv) {
    std::vector<std::u16string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(OsNameToWide(argv[i]));
    return Run(args);
}
#endif
