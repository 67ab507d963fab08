#include "shell/ContextMenu.h"

#include "platform/win/RegistryKey.h"
#include "shell/ContextMenuLayout.h"
#include "shell/DeleteKeyTree.h"
#include "shell/ProgramPath.h"
#include "shell/RemovalResult.h"
#include "shell/ShellExtLibrary.h"
#include "strings/WindowsStrings.h"

#include <vector>

namespace {

// Created with read and write access, then reopened with full access.
UniqueRegistryKey CreateEntryKey(const std::u16string& path) {
    if (!CreateRegistryKey(HKEY_CLASSES_ROOT, path, KEY_READ | KEY_WRITE)) {
        return nullptr;
    }
    return OpenRegistryKey(HKEY_CLASSES_ROOT, path, KEY_ALL_ACCESS);
}

bool EntryKeyExists(const std::u16string& path) {
    return static_cast<bool>(OpenRegistryKey(HKEY_CLASSES_ROOT, path, KEY_READ));
}

} // namespace

bool IsContextMenuAdded() {
    const bool english = EntryKeyExists(VerbCommandKey(ENGLISH_VERB));
    const bool chinese = EntryKeyExists(VerbCommandKey(CHINESE_VERB));
    const bool handler = EntryKeyExists(ShellExtHandlerKey());
    return english || chinese || handler;
}

bool AddContextMenu() {
    return AddContextMenuFor(GetProgramPath());
}

bool RemoveContextMenu() {
    return RemoveContextMenuFor(GetProgramPath());
}

// The handler is preferred; when any step of it fails the plain verb is
// written, even if the library already registered itself.
bool AddContextMenuFor(const std::u16string& programPath) {
    if (programPath.empty()) {
        return false;
    }
    const std::optional<std::u16string> library = FindShellExtLibrary(programPath);
    if (library && RegisterShellExtLibrary(*library) && RegisterShellExt(programPath)) {
        return true;
    }
    return RegisterShellVerb(programPath);
}

bool RemoveContextMenuFor(const std::u16string& programPath) {
    if (const std::optional<std::u16string> library = FindShellExtLibrary(programPath)) {
        UnregisterShellExtLibrary(*library);
    }
    const UniqueRegistryKey verbs =
        OpenRegistryKey(HKEY_CLASSES_ROOT, SHELL_VERBS_KEY, KEY_ALL_ACCESS);
    const UniqueRegistryKey handlers =
        OpenRegistryKey(HKEY_CLASSES_ROOT, CONTEXT_MENU_HANDLERS_KEY, KEY_ALL_ACCESS);
    std::vector<int32_t> statuses;
    if (verbs) {
        statuses.push_back(DeleteKeyTree(verbs.get(), ENGLISH_VERB));
        statuses.push_back(DeleteKeyTree(verbs.get(), CHINESE_VERB));
    }
    if (handlers) {
        statuses.push_back(DeleteKeyTree(handlers.get(), SHELL_EXT_NAME));
    }
    return IsRemovalDone(statuses);
}

bool RegisterShellVerb(const std::u16string& programPath) {
    const std::u16string verb = VerbForLanguage(WindowsStrings::GetLanguageId());
    const UniqueRegistryKey command = CreateEntryKey(VerbCommandKey(verb));
    return command && SetRegistryString(command.get(), u"", BuildShellCommandLine(programPath));
}

bool RegisterShellExt(const std::u16string& programPath) {
    const UniqueRegistryKey handler = CreateEntryKey(ShellExtHandlerKey());
    if (!handler) {
        return false;
    }
    const bool classIdWritten = SetRegistryString(handler.get(), u"", SHELL_EXT_CLASS_ID);
    const bool pathWritten =
        SetRegistryString(handler.get(), SHELL_EXT_PROGRAM_PATH_VALUE, programPath);
    return classIdWritten && pathWritten;
}
