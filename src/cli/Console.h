#pragma once
#include <string>

// Standard output and error as the platform wants them: UTF-8 text, LF line
// ends natively and CR LF on Windows, wide console writes where there is one.
void WriteOut(const std::u16string& text);
void WriteErr(const std::string& utf8);
bool ErrIsTerminal();
