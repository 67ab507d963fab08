#pragma once
#include "engine/FileHashResult.h"

#include <list>

// Which of the window's commands can be chosen now: the one rule behind the
// buttons, the intake and the result view's menu. Open is always enabled; it
// stops a run. Select All of the view's menu always can, its Copy goes with
// a selection.
struct EnabledCommands {
    // No run is active: Clear, Copy, Verify, the case switch, the
    // context-menu button; dropped files are accepted.
    bool idle = true;
    // A run may start: Open's file box, drops, another process's files,
    // "Check checksum file...".
    bool intake = true;
    // A file was hashed, no run is active and no lists are read (a save may
    // need a run, which the read would refuse): "Save checksum file..." and
    // "Copy checksum lines".
    bool save = false;
    bool operator==(const EnabledCommands&) const = default;
};

// The records are read only while no run is active: the worker appends to
// them without a lock.
EnabledCommands EnabledCommandsFor(bool runActive, bool mayStartRun, bool listsRead,
                                   const std::list<FileHashResult>& records);
