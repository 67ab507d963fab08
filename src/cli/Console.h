#pragma once
#include <cstddef>
#include <optional>
#include <string>

// Standard output and error as the platform wants them: UTF-8 text, LF line
// ends natively and CR LF on Windows, wide console writes where there is one.
void WriteOut(const std::u16string& text);
// Checksum lines and check reports, built with CR LF: UTF-8, except that on
// POSIX a file name in them keeps its own bytes, as other tools write it.
void WriteOutLines(const std::string& lines);
void WriteErr(const std::string& utf8);
// One line on standard error after the program's name, as other tools write
// their messages: "tallo-cli: MESSAGE".
void WriteDiagnostic(const std::string& utf8);
bool ErrIsTerminal();
bool OutIsTerminal();
// Standard input's bytes as they come, up to `atMost` of them; nullopt when
// it cannot be read.
std::optional<std::string> ReadStandardInput(size_t atMost);
// The name that stands for standard input where a file is named.
inline constexpr char16_t STANDARD_INPUT[] = u"-";
