/*
 * Opens, creates and writes registry keys, handing each opened key to an owner that closes it.
 * Failure gives an empty owner or false, so callers test the result before using the key.
 */
#include "platform/win/RegistryKey.h"
#include "platform/win/WideText.h"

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
