#pragma once
#include <optional>
#include <string>

// Narrow text is in the system ANSI code page on Windows and UTF-8 elsewhere.
std::u16string MultiByteToWide(const std::string& text, unsigned codePage);
std::string WideToMultiByte(const std::u16string& text, unsigned codePage);
std::u16string AnsiToWide(const std::string& text);
std::string WideToAnsi(const std::u16string& text);

// UTF-8 <-> UTF-16 for text: console output and tests. Ill-formed input
// becomes U+FFFD, so the result is always well-formed.
std::string Utf16ToUtf8(const std::u16string& text);
std::u16string Utf8ToUtf16(const std::string& text);

// POSIX file names are bytes, mostly UTF-8. A name keeps its bytes exactly
// through UTF-16: those that are not UTF-8 become U+DC80..U+DCFF and go back
// unchanged. A text that no name decodes to has no name (nullopt).
std::u16string OsNameToWide(const std::string& name);
std::optional<std::string> WideToOsName(const std::u16string& name);
