#pragma once
#include <string_view>

// A name a checksum list carries that must never be opened: on Windows a
// network name (UNC in any spelling; opening one sends the user's
// credentials to its host), a name in the \\.\, \\?\ or \??\ namespaces, a
// reserved device name in any component (CON, NUL, COM1, "x\aux.txt"), a
// drive-relative name ("C:x", which lands wherever that drive's current
// folder is) or an alternate data stream ("name:stream"); on POSIX a name
// under /dev, or under a process's root, current folder or open files in
// /proc. Local absolute names and ".." are allowed; a relative name is judged
// once joined to its list's absolute folder.
bool IsRefusedListedName(std::u16string_view name);
