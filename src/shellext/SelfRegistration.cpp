#include "shellext/SelfRegistration.h"

#include "platform/win/RegistryKey.h"
#include "platform/win/WideText.h"
#include "shell/ContextMenuLayout.h"
#include "shellext/ShellExtModule.h"

#include <string>

namespace {

constexpr char16_t READABLE_NAME[] = u"Tallo context menu";

std::u16string ClassKey() {
    return std::u16string(u"CLSID\\") + SHELL_EXT_CLASS_ID;
}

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
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

bool WriteKeys(const std::u16string& modulePath) {
    const UniqueRegistryKey classKey = CreateRegistryKey(HKEY_CLASSES_ROOT, ClassKey(), KEY_WRITE);
    if (!classKey || !SetRegistryString(classKey.get(), u"", READABLE_NAME)) {
        return false;
    }
    const UniqueRegistryKey server =
        CreateRegistryKey(classKey.get(), u"InprocServer32", KEY_WRITE);
    return server && SetRegistryString(server.get(), u"", modulePath) &&
           SetRegistryString(server.get(), u"ThreadingModel", u"Apartment");
}

} // namespace

bool RegisterServer() {
    const std::u16string modulePath = ModulePath();
    if (!modulePath.empty() && WriteKeys(modulePath)) {
        return true;
    }
    UnregisterServer();
    return false;
}

bool UnregisterServer() {
    const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, Wide(ClassKey()));
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}
