#include "shellext/HandlerRegistration.h"

#include "platform/win/WideText.h"
#include "shell/ContextMenuLayout.h"

#include <windows.h>

namespace {

// A few reads at most, in case the value grows between them.
constexpr int READ_ATTEMPTS = 3;

} // namespace

// A path stored as REG_EXPAND_SZ comes back expanded, and its expanded size is
// known only once it has been read: a read that finds the buffer too short is
// made again at the size it asked for.
std::optional<std::u16string> ReadRegisteredProgramPath() {
    const std::u16string key = ShellExtHandlerKey();
    std::u16string path;
    DWORD bytes = 0;
    LSTATUS status = ERROR_MORE_DATA;
    for (int attempt = 0; attempt < READ_ATTEMPTS && status == ERROR_MORE_DATA; ++attempt) {
        path.assign(bytes / sizeof(char16_t) + 1, u'\0');
        bytes = static_cast<DWORD>(path.size() * sizeof(char16_t));
        status = RegGetValueW(HKEY_CLASSES_ROOT, Wide(key), Wide(SHELL_EXT_PROGRAM_PATH_VALUE),
                              RRF_RT_REG_SZ, nullptr, path.data(), &bytes);
    }
    if (status != ERROR_SUCCESS) {
        return std::nullopt;
    }
    path.resize(path.find(u'\0'));
    if (path.empty()) {
        return std::nullopt;
    }
    return path;
}
