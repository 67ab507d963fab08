#pragma once
#include "shell/FolderRights.h"

#include <span>

// Where the context-menu entry is written: for every user of the machine
// (administrator rights), or for the current user only.
enum class EntryScope { Machine, User };

// Every user's Explorer runs the program and library the entry names, so the
// entry is machine-wide only when nobody but administrators can change their
// folder, rename it through its parent, or change the files themselves.
EntryScope ChooseEntryScope(const ObjectSecurity& folder, const ObjectSecurity& parent,
                            std::span<const ObjectSecurity> files);
