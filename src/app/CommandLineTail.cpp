/*
 * Cuts the program name off a command line in one forward scan and returns the rest up to the
 * first NUL.
 */
#include "app/CommandLineTail.h"

std::u16string CommandLineTail(const std::u16string& commandLine) {
    size_t i = 0;
    bool quoted = false;
    // A blank ends the name only outside quotes: "C:\My App\a.exe" in quotes followed by /s leaves
    // "/s".
    while (i < commandLine.size() &&
           (commandLine[i] > u' ' || (commandLine[i] != u'\0' && quoted))) {
        if (commandLine[i] == u'"') {
            quoted = !quoted;
        }
        ++i;
    }
    while (i < commandLine.size() && commandLine[i] != u'\0' && commandLine[i] <= u' ') {
        ++i;
    }
    const size_t end = commandLine.find(u'\0', i);
    return commandLine.substr(i, end == std::u16string::npos ? std::u16string::npos : end - i);
}
