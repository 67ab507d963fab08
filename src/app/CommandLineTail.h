#pragma once
#include <string>

// The arguments of a whole command line as the platform hands them to a
// windowed program: the program name is skipped (quotes group it) and so are
// the blanks and control characters after it.
std::u16string CommandLineTail(const std::u16string& commandLine);
