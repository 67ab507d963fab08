#pragma once
#include "engine/FileHashResult.h"

#include <list>

// Which items of the result view's own menu can be chosen. Select All always
// can; Copy checksum lines goes with Save.
struct ViewMenuItems {
    bool copy;  // text is selected
    bool check; // a run may start
    bool save;  // a file was hashed and no run is active
};

ViewMenuItems ViewMenuItemsFor(bool hasSelection, bool mayStartRun, bool runActive,
                               const std::list<FileHashResult>& records);
