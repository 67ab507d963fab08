#pragma once
#include <string>

// White space as the Windows C runtime's iswspace sees it: the ASCII blanks
// and controls, and the Unicode spaces (no-break, ideographic, en, em ...).
bool IsWideSpace(char16_t c);

// The text without the wide white space at either end.
std::u16string TrimWideSpace(const std::u16string& text);
