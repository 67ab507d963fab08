#pragma once
#include "shell/EntryScope.h"

#include <string>

// Where an add puts the entry for this program: machine-wide only when no
// one but administrators can change the program, the library beside it,
// their folder, or the folder's name in its parent.
EntryScope EntryScopeFor(const std::u16string& programPath);
