#include "cli/Console.h"

#include "platform/TextConversion.h"

#include <cstdio>
#include <unistd.h>

void WriteOut(const std::u16string& text) {
    WriteOutLines(Utf16ToUtf8(text));
}

void WriteOutLines(const std::string& lines) {
    std::string out = lines;
    // Output is built with CR LF; a Linux terminal or file wants LF.
    std::string::size_type at = 0;
    while ((at = out.find("\r\n", at)) != std::string::npos) {
        out.erase(at, 1);
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
}

void WriteErr(const std::string& utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
    std::fflush(stderr);
}

bool ErrIsTerminal() {
    return isatty(STDERR_FILENO) != 0;
}
