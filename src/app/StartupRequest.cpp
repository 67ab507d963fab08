#include "app/StartupRequest.h"

#include "strings/AsciiCase.h"

StartupRequest StartupRequestOf(std::vector<std::u16string> arguments) {
    if (arguments.empty() || AsciiLowerCopy(arguments.front()) != u"/check") {
        return {false, std::move(arguments)};
    }
    arguments.erase(arguments.begin());
    return {true, std::move(arguments)};
}
