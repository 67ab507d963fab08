#pragma once
#include "shell/FolderRights.h"

#include <span>
#include <vector>

// Where the context-menu entry is written: for every user of the machine
// (administrator rights), or for the current user only.
enum class EntryScope { Machine, User };

// The program's folder as the scope rule reads it.
struct ProgramFolderSecurity {
    ObjectSecurity folder;
    // Every folder above it, the nearest first, up to the drive's root.
    std::vector<ObjectSecurity> parents;
    // A junction or symbolic link lies on the way to the folder or its files:
    // they are wherever the link's maker points it.
    bool throughLink = false;
};

// Every user's Explorer runs the program and library the entry names, so the
// entry is machine-wide only when nobody but administrators can change their
// folder, rename it or any folder above it, or change the files themselves,
// and no link leads to them.
EntryScope ChooseEntryScope(const ProgramFolderSecurity& folder,
                            std::span<const ObjectSecurity> files);
