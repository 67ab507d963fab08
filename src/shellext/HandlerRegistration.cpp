#include "shellext/HandlerRegistration.h"

#include "shell/ContextMenuLayout.h"
#include "shell/ScopeClasses.h"
#include "shell/ServerKeys.h"
#include "shellext/ShellExtModule.h"

#include <windows.h>

namespace {

bool SamePath(const std::u16string& a, const std::u16string& b) {
    return CompareStringOrdinal(reinterpret_cast<const wchar_t*>(a.data()),
                                static_cast<int>(a.size()),
                                reinterpret_cast<const wchar_t*>(b.data()),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

} // namespace

// The scope that registered this very library names the program. The
// machine's is asked first: an elevated Explorer loads the machine's library,
// which must never start a program named by the user's own classes, writable
// without elevation, even when they register the same library.
std::optional<std::u16string> ReadRegisteredProgramPath() {
    const std::u16string library = ShellExtModule::Path();
    for (const EntryScope scope : {EntryScope::Machine, EntryScope::User}) {
        const UniqueRegistryKey classes = OpenScopeClasses(scope, KEY_READ);
        const std::optional<std::u16string> server =
            classes ? ReadServerLibrary(classes.get()) : std::nullopt;
        if (!library.empty() && server && SamePath(*server, library)) {
            std::optional<std::u16string> program = ReadRegistryString(
                classes.get(), ShellExtHandlerKey(), SHELL_EXT_PROGRAM_PATH_VALUE);
            return program && !program->empty() ? program : std::nullopt;
        }
    }
    return std::nullopt;
}
