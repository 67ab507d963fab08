#pragma once
#include <string>

// Narrow text is in the system ANSI code page on Windows and UTF-8 elsewhere.
std::u16string MultiByteToWide(const std::string& text, unsigned codePage);
std::string WideToMultiByte(const std::u16string& text, unsigned codePage);
std::u16string AnsiToWide(const std::string& text);
std::string WideToAnsi(const std::u16string& text);

// UTF-8 <-> UTF-16 for the OS boundary on POSIX, console output and tests.
std::string Utf16ToUtf8(const std::u16string& text);
std::u16string Utf8ToUtf16(const std::string& text);
