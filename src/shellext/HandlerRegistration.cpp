#include "shellext/HandlerRegistration.h"

#include "platform/win/WideText.h"
#include "shell/ContextMenuLayout.h"

#include <windows.h>

std::optional<std::u16string> ReadRegisteredProgramPath() {
    const std::u16string key = ShellExtHandlerKey();
    const auto* keyName = Wide(key);
    const auto* valueName = Wide(SHELL_EXT_PROGRAM_PATH_VALUE);
    DWORD bytes = 0;
    if (RegGetValueW(HKEY_CLASSES_ROOT, keyName, valueName, RRF_RT_REG_SZ, nullptr, nullptr,
                     &bytes) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::u16string path(bytes / sizeof(char16_t) + 1, u'\0');
    bytes = static_cast<DWORD>(path.size() * sizeof(char16_t));
    if (RegGetValueW(HKEY_CLASSES_ROOT, keyName, valueName, RRF_RT_REG_SZ, nullptr, path.data(),
                     &bytes) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    path.resize(path.find(u'\0'));
    if (path.empty()) {
        return std::nullopt;
    }
    return path;
}
