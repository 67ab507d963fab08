/*
 * Declares trimming that returns new strings, and size text that may be empty.
 */
#pragma once
#include <cstdint>
#include <string>

inline constexpr char16_t WHITESPACE_CHARS_W[] = u" \t\r\n";

std::u16string TrimLeft(const std::u16string& text, const std::u16string& set);
std::u16string TrimRight(const std::u16string& text, const std::u16string& set);

std::string FormatFileSize(uint64_t size, bool showBytes);
