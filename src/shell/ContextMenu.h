#pragma once
#include <string>

// The Explorer context-menu entry for every file, in either of its forms: a
// plain verb whose name is in the interface language, or the handler key of
// the product's extension library. Writing needs administrator rights.

// True when any form of the entry exists.
bool IsContextMenuAdded();
// Adds the entry for the running program; true when one form was written.
bool AddContextMenu();
// Removes every form; true when each deletion succeeded or found nothing to
// delete, false when one was refused or neither parent key opened.
bool RemoveContextMenu();

// The same for a given program path (the extension library is looked for
// beside it).
bool AddContextMenuFor(const std::u16string& programPath);
bool RemoveContextMenuFor(const std::u16string& programPath);

// True when the verb's command line was written.
bool RegisterShellVerb(const std::u16string& programPath);
// True when both values of the handler key were written.
bool RegisterShellExt(const std::u16string& programPath);
