#pragma once
#include <string>

// The running program's full path, or empty text when the platform fails to
// give it whole.
std::u16string GetProgramPath();
