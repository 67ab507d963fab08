#include "shellext/SelfRegistration.h"

#include "shell/ScopeClasses.h"
#include "shell/ServerKeys.h"
#include "shellext/ShellExtModule.h"

#include <string>

// Self-registration is the machine-wide form: the program writes a single
// user's keys itself.
bool RegisterServer() {
    const std::u16string modulePath = ShellExtModule::Path();
    const UniqueRegistryKey classes = OpenScopeClasses(EntryScope::Machine, KEY_READ | KEY_WRITE);
    if (!modulePath.empty() && classes && WriteServerKeys(classes.get(), modulePath)) {
        return true;
    }
    UnregisterServer();
    return false;
}

bool UnregisterServer() {
    const UniqueRegistryKey classes = OpenScopeClasses(EntryScope::Machine, KEY_READ);
    if (!classes) {
        return false;
    }
    const LSTATUS status = DeleteServerKeys(classes.get());
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}
