#pragma once
#include <string>

// Asks the shell to open the text, a web address say, with whatever program
// the system has for it. The shell's answer is not reported.
void OpenWithShell(const std::u16string& text);
