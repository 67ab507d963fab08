#pragma once
#include <string>

// Prints the window's block of a text: "-" is standard input's bytes, any
// other text its UTF-8 bytes. Returns 0, or 2 when standard input could
// not be read or is too large.
int HashText(const std::u16string& text, bool upperCase);
