#include "cli/Console.h"

#include "platform/TextConversion.h"

#include <algorithm>
#include <windows.h>

namespace {

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

void WriteBytes(HANDLE handle, const std::string& bytes) {
    DWORD written = 0;
    WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

} // namespace

// A console gets wide characters so Chinese shows whatever its code page;
// a pipe or file gets UTF-8.
void WriteOut(const std::u16string& text) {
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (IsConsole(out)) {
        DWORD written = 0;
        WriteConsoleW(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    } else {
        WriteBytes(out, Utf16ToUtf8(text));
    }
}

void WriteOutLines(const std::string& lines) {
    WriteOut(Utf8ToUtf16(lines));
}

void WriteErr(const std::string& utf8) {
    HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    if (IsConsole(err)) {
        const std::u16string text = Utf8ToUtf16(utf8);
        DWORD written = 0;
        WriteConsoleW(err, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    } else {
        WriteBytes(err, utf8);
    }
}

bool ErrIsTerminal() {
    return IsConsole(GetStdHandle(STD_ERROR_HANDLE));
}

bool OutIsTerminal() {
    return IsConsole(GetStdHandle(STD_OUTPUT_HANDLE));
}

// Bytes, whatever standard input is: a list in UTF-16 must reach the reader as
// it was written. A pipe whose writer has gone ends the input.
std::optional<std::string> ReadStandardInput(size_t atMost) {
    const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    std::string bytes;
    char block[65536];
    while (bytes.size() < atMost) {
        DWORD count = 0;
        const DWORD wanted = static_cast<DWORD>(std::min(sizeof block, atMost - bytes.size()));
        if (!ReadFile(in, block, wanted, &count, nullptr)) {
            if (GetLastError() == ERROR_BROKEN_PIPE) {
                break;
            }
            return std::nullopt;
        }
        if (count == 0) {
            break;
        }
        bytes.append(block, count);
    }
    return bytes;
}
