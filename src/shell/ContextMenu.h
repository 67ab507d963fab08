#pragma once
#include "shell/EntryScope.h"

#include <string>

// The Explorer context-menu entry for every file, in either of its forms: a
// plain verb whose name is in the interface language, or the handler key of
// the product's extension library. A scope's classes hold it: the machine's
// (administrator rights), or the current user's.

// True when any form of the entry exists in the scope's classes.
bool IsContextMenuAdded(EntryScope scope);
// True when any form exists in either scope.
bool IsContextMenuAdded();
// Adds the entry for the running program; true when one form was written.
bool AddContextMenu(EntryScope scope = EntryScope::Machine);
// Removes every form from the scope's classes, the library's class too, by
// deleting keys alone; true when each deletion succeeded or found nothing to
// delete, false when one was refused or neither parent key opened.
bool RemoveContextMenu(EntryScope scope = EntryScope::Machine);

// The same for a given program path (the extension library is looked for
// beside it).
bool AddContextMenuFor(const std::u16string& programPath, EntryScope scope = EntryScope::Machine);

// True when the verb's command line was written.
bool RegisterShellVerb(const std::u16string& programPath, EntryScope scope = EntryScope::Machine);
// True when both values of the handler key were written.
bool RegisterShellExt(const std::u16string& programPath, EntryScope scope = EntryScope::Machine);
