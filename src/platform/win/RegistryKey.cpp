#include "platform/win/RegistryKey.h"
#include "platform/win/WideText.h"

namespace {

// A few reads at most, in case the value grows between them.
constexpr int READ_ATTEMPTS = 3;

} // namespace

UniqueRegistryKey OpenRegistryKey(HKEY root, const std::u16string& path, REGSAM access,
                                  LSTATUS* status) {
    HKEY key = nullptr;
    const LSTATUS result = RegOpenKeyExW(root, Wide(path), 0, access, &key);
    if (status != nullptr) {
        *status = result;
    }
    // An empty unique_ptr never runs its closer, so a failed open closes nothing.
    return UniqueRegistryKey(result == ERROR_SUCCESS ? key : nullptr);
}

UniqueRegistryKey CreateRegistryKey(HKEY root, const std::u16string& path, REGSAM access) {
    HKEY key = nullptr;
    const LSTATUS result = RegCreateKeyExW(root, Wide(path), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                           access, nullptr, &key, nullptr);
    return UniqueRegistryKey(result == ERROR_SUCCESS ? key : nullptr);
}

bool SetRegistryString(HKEY key, const std::u16string& valueName, const std::u16string& text) {
    // REG_SZ sizes are in bytes and count the NUL: "ab" gives (2 + 1) * 2 = 6.
    const DWORD bytes = static_cast<DWORD>((text.size() + 1) * sizeof(char16_t));
    return RegSetValueExW(key, Wide(valueName), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(text.c_str()), bytes) == ERROR_SUCCESS;
}

// An expanded string's size is known only once it has been read: a read that
// finds the buffer too short is made again at the size it asked for.
std::optional<std::u16string> ReadRegistryString(HKEY root, const std::u16string& path,
                                                 const std::u16string& valueName) {
    std::u16string text;
    DWORD bytes = 0;
    LSTATUS status = ERROR_MORE_DATA;
    for (int attempt = 0; attempt < READ_ATTEMPTS && status == ERROR_MORE_DATA; ++attempt) {
        text.assign(bytes / sizeof(char16_t) + 1, u'\0');
        bytes = static_cast<DWORD>(text.size() * sizeof(char16_t));
        status = RegGetValueW(root, Wide(path), Wide(valueName), RRF_RT_REG_SZ, nullptr,
                              text.data(), &bytes);
    }
    if (status != ERROR_SUCCESS) {
        return std::nullopt;
    }
    text.resize(text.find(u'\0'));
    return text;
}
