/*
 * Gathers what the scope rule needs from the disk: the security of the program, of the library if
 * one is found, of their folder and of each parent up to the root, along with whether any of these
 * is a link. ChooseEntryScope then judges it all at once, so nothing is decided here except for a
 * path without a folder.
 */
#include "shell/ProgramEntryScope.h"

#include "platform/win/WideText.h"
#include "shell/ObjectSecurityReader.h"
#include "shell/ShellExtLibrary.h"

#include <windows.h>

#include <vector>

namespace {

// A drive's root keeps its backslash: "C:" alone names a current folder. A
// root has no parent.
std::u16string ParentOf(const std::u16string& path) {
    const size_t slash = path.find_last_of(u"\\/");
    if (slash == std::u16string::npos || slash + 1 == path.size()) {
        return {};
    }
    // In "C:\Tools" the backslash follows the colon, so "C:\" is returned with it; "C:\Tools\App"
    // is cut to "C:\Tools".
    return path.substr(0, slash > 0 && path[slash - 1] == u':' ? slash + 1 : slash);
}

// The security reader follows links; the rule refuses them instead.
bool IsLink(const std::u16string& path) {
    const DWORD attributes = GetFileAttributesW(Wide(path));
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

} // namespace

EntryScope EntryScopeFor(const std::u16string& programPath) {
    const std::u16string folder = ParentOf(programPath);
    // A bare file name leaves no folder to examine, so the narrower scope is taken.
    if (folder.empty()) {
        return EntryScope::User;
    }
    std::vector<std::u16string> files{programPath};
    if (const std::optional<std::u16string> library = FindShellExtLibrary(programPath)) {
        files.push_back(*library);
    }
    ProgramFolderSecurity read{
        .folder = ReadObjectSecurity(folder), .parents = {}, .throughLink = false};
    std::vector<ObjectSecurity> fileSecurity;
    for (const std::u16string& file : files) {
        fileSecurity.push_back(ReadObjectSecurity(file));
        read.throughLink = read.throughLink || IsLink(file);
    }
    read.throughLink = read.throughLink || IsLink(folder);
    // Ends at the root, since ParentOf returns empty text for a path that closes with a slash.
    for (std::u16string parent = ParentOf(folder); !parent.empty(); parent = ParentOf(parent)) {
        read.parents.push_back(ReadObjectSecurity(parent));
        read.throughLink = read.throughLink || IsLink(parent);
    }
    return ChooseEntryScope(read, fileSecurity);
}
