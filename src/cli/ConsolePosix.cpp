/*
 * Writes through stdio, with CR LF turned into LF on standard output, and reads standard input
 * straight from its descriptor. Each write is flushed at once, so output and messages sharing a
 * terminal keep their order.
 */
#include "cli/Console.h"

#include "platform/TextConversion.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

void WriteOut(const std::u16string& text) {
    WriteOutLines(Utf16ToUtf8(text));
}

void WriteOutLines(const std::string& lines) {
    // Output is built with CR LF; a Linux terminal or file wants LF.
    std::string out;
    out.reserve(lines.size());
    size_t from = 0;
    // Copies up to each CR and resumes at its LF, so "a\r\nb" becomes "a\nb"; a CR without LF
    // stays.
    for (size_t at = 0; (at = lines.find("\r\n", from)) != std::string::npos; from = at + 1) {
        out.append(lines, from, at - from);
    }
    out.append(lines, from);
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

bool OutIsTerminal() {
    return isatty(STDOUT_FILENO) != 0;
}

std::optional<std::string> ReadStandardInput(size_t atMost) {
    std::string bytes;
    char block[65536];
    while (bytes.size() < atMost) {
        // A pipe may give less than asked, so only a count of 0 means the end.
        const ssize_t count =
            read(STDIN_FILENO, block, std::min(sizeof block, atMost - bytes.size()));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return std::nullopt;
        }
        if (count == 0) {
            break;
        }
        bytes.append(block, static_cast<size_t>(count));
    }
    return bytes;
}
