/*
 * Sorts the arguments into a request by the first one alone; a switch word found later is an
 * ordinary path, except "/key" within a check.
 */
#include "app/StartupRequest.h"

#include "strings/AsciiCase.h"

StartupRequest StartupRequestOf(std::vector<std::u16string> arguments) {
    if (!arguments.empty() && AsciiLowerCopy(arguments.front()) == u"/compare") {
        arguments.erase(arguments.begin());
        return {false, std::move(arguments), std::nullopt, true};
    }
    if (arguments.empty() || AsciiLowerCopy(arguments.front()) != u"/check") {
        return {false, std::move(arguments)};
    }
    arguments.erase(arguments.begin());
    StartupRequest request{true, {}, std::nullopt};
    for (size_t i = 0; i < arguments.size(); ++i) {
        // A "/key" with nothing after it is kept as a path; of several keys the last one counts.
        if (AsciiLowerCopy(arguments[i]) == u"/key" && i + 1 < arguments.size()) {
            request.key = std::move(arguments[++i]);
        } else {
            request.paths.push_back(std::move(arguments[i]));
        }
    }
    return request;
}
