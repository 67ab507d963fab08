#pragma once
#include <optional>
#include <string>

// The program's full path, which the program wrote as "KelvoPath" into its
// handler key when it added the context-menu entry, expanded when it was
// stored as REG_EXPAND_SZ. It is read from the scope (the user's or the
// machine's classes) whose class registration names this library; none when
// no scope does, or the value is missing or empty.
std::optional<std::u16string> ReadRegisteredProgramPath();
