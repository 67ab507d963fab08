#include "shell/ContextMenu.h"

#include "platform/win/RegistryKey.h"
#include "shell/ContextMenuLayout.h"
#include "shell/DeleteKeyTree.h"
#include "shell/ProgramPath.h"
#include "shell/RemovalResult.h"
#include "shell/ScopeClasses.h"
#include "shell/ServerKeys.h"
#include "shell/ShellExtLibrary.h"
#include "strings/WindowsStrings.h"

#include <vector>

namespace {

// Created with read and write access, then reopened with full access.
UniqueRegistryKey CreateEntryKey(EntryScope scope, const std::u16string& path) {
    const UniqueRegistryKey classes = CreateScopeClasses(scope, KEY_READ | KEY_WRITE);
    if (!classes || !CreateRegistryKey(classes.get(), path, KEY_READ | KEY_WRITE)) {
        return nullptr;
    }
    return OpenRegistryKey(classes.get(), path, KEY_ALL_ACCESS);
}

bool EntryKeyExists(HKEY classes, const std::u16string& path) {
    return static_cast<bool>(OpenRegistryKey(classes, path, KEY_READ));
}

// Machine-wide the library registers itself; for one user the program writes
// the same keys into that user's classes, and the library is not loaded.
bool RegisterLibrary(const std::u16string& library, EntryScope scope) {
    if (scope == EntryScope::Machine) {
        return RegisterShellExtLibrary(library);
    }
    const UniqueRegistryKey classes = CreateScopeClasses(scope, KEY_READ | KEY_WRITE);
    return classes && WriteServerKeys(classes.get(), library);
}

} // namespace

bool IsContextMenuAdded(EntryScope scope) {
    const UniqueRegistryKey classes = OpenScopeClasses(scope, KEY_READ);
    if (!classes) {
        return false;
    }
    const bool english = EntryKeyExists(classes.get(), VerbCommandKey(ENGLISH_VERB));
    const bool chinese = EntryKeyExists(classes.get(), VerbCommandKey(CHINESE_VERB));
    const bool handler = EntryKeyExists(classes.get(), ShellExtHandlerKey());
    return english || chinese || handler;
}

bool IsContextMenuAdded() {
    return IsContextMenuAdded(EntryScope::Machine) || IsContextMenuAdded(EntryScope::User);
}

bool AddContextMenu(EntryScope scope) {
    return AddContextMenuFor(GetProgramPath(), scope);
}

// The handler is preferred; when any step of it fails the plain verb is
// written, even if the library already registered itself.
bool AddContextMenuFor(const std::u16string& programPath, EntryScope scope) {
    // GetProgramPath gives empty text on failure. Without this test the verb would be written with
    // an empty pair of quotes for its program.
    if (programPath.empty()) {
        return false;
    }
    const std::optional<std::u16string> library = FindShellExtLibrary(programPath);
    // The order matters: the handler key is written only after the library's class is registered,
    // so a failed registration does not leave a new handler key pointing to a missing class.
    if (library && RegisterLibrary(*library, scope) && RegisterShellExt(programPath, scope)) {
        return true;
    }
    return RegisterShellVerb(programPath, scope);
}

bool RemoveContextMenu(EntryScope scope) {
    const UniqueRegistryKey classes = OpenScopeClasses(scope, KEY_READ);
    if (!classes) {
        return false;
    }
    // Keys only: the library beside the program is never loaded for a removal,
    // since its folder may be one that others can change, and a removal of the
    // machine's entry runs elevated.
    std::vector<int32_t> statuses{DeleteServerKeys(classes.get())};
    const UniqueRegistryKey verbs = OpenRegistryKey(classes.get(), SHELL_VERBS_KEY, KEY_ALL_ACCESS);
    const UniqueRegistryKey handlers =
        OpenRegistryKey(classes.get(), CONTEXT_MENU_HANDLERS_KEY, KEY_ALL_ACCESS);
    if (verbs) {
        statuses.push_back(DeleteKeyTree(verbs.get(), ENGLISH_VERB));
        statuses.push_back(DeleteKeyTree(verbs.get(), CHINESE_VERB));
    }
    if (handlers) {
        statuses.push_back(DeleteKeyTree(handlers.get(), SHELL_EXT_NAME));
    }
    if (!verbs && !handlers) {
        return false;
    }
    return IsRemovalDone(statuses);
}

bool RegisterShellVerb(const std::u16string& programPath, EntryScope scope) {
    // The language at the time of the add fixes the key's name: the Simplified Chinese id gives
    // CHINESE_VERB, any other id ENGLISH_VERB. This is why checks and removals must cover both.
    const std::u16string verb = VerbForLanguage(WindowsStrings::GetLanguageId());
    const UniqueRegistryKey command = CreateEntryKey(scope, VerbCommandKey(verb));
    // The empty value name means the key's default value, where Explorer looks for the command.
    // For C:\T\a.exe it becomes "C:\T\a.exe" "%1", and the quotes keep paths with spaces in one
    // argument.
    return command && SetRegistryString(command.get(), u"", BuildShellCommandLine(programPath));
}

bool RegisterShellExt(const std::u16string& programPath, EntryScope scope) {
    const UniqueRegistryKey handler = CreateEntryKey(scope, ShellExtHandlerKey());
    if (!handler) {
        return false;
    }
    // The default value of a handler key names the class Explorer is to load. The path is written
    // even when this write fails, but success needs both.
    const bool classIdWritten = SetRegistryString(handler.get(), u"", SHELL_EXT_CLASS_ID);
    const bool pathWritten =
        SetRegistryString(handler.get(), SHELL_EXT_PROGRAM_PATH_VALUE, programPath);
    return classIdWritten && pathWritten;
}
