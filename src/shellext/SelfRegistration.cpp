/*
 * Registers the library under its own path and removes that registration again.
 */
#include "shellext/SelfRegistration.h"

#include "shell/ServerKeys.h"
#include "shellext/ShellExtModule.h"

#include <string>

namespace {

// The library's full path, however long.
std::u16string ModulePath() {
    std::u16string path(MAX_PATH, u'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(ShellExtModule::Handle(), reinterpret_cast<wchar_t*>(path.data()),
                               static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        // A length equal to the buffer's size means the path was cut off, so the buffer doubles,
        // from 260 to 520 and on, until the path fits.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

} // namespace

bool RegisterServer() {
    const std::u16string modulePath = ModulePath();
    if (!modulePath.empty() && WriteServerKeys(HKEY_CLASSES_ROOT, modulePath)) {
        return true;
    }
    // A failed write may have left some keys behind; they are removed, and the answer stays false
    // however that goes.
    UnregisterServer();
    return false;
}

bool UnregisterServer() {
    const LSTATUS status = DeleteServerKeys(HKEY_CLASSES_ROOT);
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}
