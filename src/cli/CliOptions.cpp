#include "cli/CliOptions.h"

#include "engine/TextHelpers.h"

CliOptions ParseCliOptions(const std::vector<std::u16string>& args) {
    CliOptions options;
    bool optionsEnded = false;
    for (const auto& arg : args) {
        if (optionsEnded || arg.size() < 2 || arg[0] != u'-') {
            options.files.push_back(arg);
        } else if (arg == u"--") {
            optionsEnded = true;
        } else if (arg == u"--lower") {
            options.lowerCase = true;
        } else if (arg == u"--help" || arg == u"-h") {
            options.help = true;
        } else {
            options.error = "unknown option '" + Utf16ToUtf8(arg) + "'";
            return options;
        }
    }
    if (options.files.empty() && !options.help)
        options.error = "no files given";
    return options;
}
