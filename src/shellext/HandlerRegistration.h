#pragma once
#include <optional>
#include <string>

// The program's full path, which the program wrote as "KelvoPath" into its
// handler key when it added the context-menu entry, expanded when it was
// stored as REG_EXPAND_SZ; none when it is missing or empty.
std::optional<std::u16string> ReadRegisteredProgramPath();
