/*
 * Collects the security of the program, its extension library if there is one, their folder and
 * the folder's parent, and leaves the choice to ChooseEntryScope. Failed reads need no handling
 * here, as they count as changeable and lead to the user scope.
 */
#include "shell/ProgramEntryScope.h"

#include "shell/ObjectSecurityReader.h"
#include "shell/ShellExtLibrary.h"

#include <vector>

namespace {

// A drive's root keeps its backslash: "C:" alone names a current folder.
std::u16string ParentOf(const std::u16string& path) {
    const size_t slash = path.find_last_of(u"\\/");
    if (slash == std::u16string::npos) {
        return {};
    }
    // "C:\T\a.exe" gives "C:\T", which gives "C:\" because a colon stands before the slash. "C:\"
    // gives itself, so a program in a root has the root checked in both roles.
    return path.substr(0, slash > 0 && path[slash - 1] == u':' ? slash + 1 : slash);
}

} // namespace

EntryScope EntryScopeFor(const std::u16string& programPath) {
    const std::u16string folder = ParentOf(programPath);
    if (folder.empty()) {
        return EntryScope::User;
    }
    std::vector<ObjectSecurity> files{ReadObjectSecurity(programPath)};
    if (const std::optional<std::u16string> library = FindShellExtLibrary(programPath)) {
        files.push_back(ReadObjectSecurity(*library));
    }
    return ChooseEntryScope(ReadObjectSecurity(folder), ReadObjectSecurity(ParentOf(folder)),
                            files);
}
