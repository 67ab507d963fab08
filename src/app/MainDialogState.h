#pragma once
#include <string>

// What the main dialog shows besides the run: whether the view holds a verify
// report (and for which query), whether the context-menu entry is present,
// and whether changing it needs an elevated restart.
struct MainDialogState {
    bool verifyMode = false;
    // The last non-empty verify query, for the case switch.
    std::u16string verifyQuery;
    bool contextMenuAdded = false;
    bool needsElevation = false;
};
