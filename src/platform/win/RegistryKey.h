#pragma once
#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

// An open registry key, closed once when its owner goes.
struct RegistryKeyCloser {
    void operator()(HKEY key) const noexcept { RegCloseKey(key); }
};
using UniqueRegistryKey = std::unique_ptr<std::remove_pointer_t<HKEY>, RegistryKeyCloser>;

// The key, or an empty one with the platform's status in `status`.
UniqueRegistryKey OpenRegistryKey(HKEY root, const std::u16string& path, REGSAM access,
                                  LSTATUS* status = nullptr);
// Creates the key and any missing parents, or opens it when it exists.
UniqueRegistryKey CreateRegistryKey(HKEY root, const std::u16string& path, REGSAM access);

// Writes a REG_SZ value, its terminating NUL included in the data size.
bool SetRegistryString(HKEY key, const std::u16string& valueName, const std::u16string& text);
// A string value below `root`; a REG_EXPAND_SZ comes back expanded. None when
// the key or value is missing or holds no string.
std::optional<std::u16string> ReadRegistryString(HKEY root, const std::u16string& path,
                                                 const std::u16string& valueName);
