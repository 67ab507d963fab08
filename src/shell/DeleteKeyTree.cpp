/*
 * Deletes a registry key from the bottom up, because the system's single-key deletion refuses a
 * key that still has subkeys. DeleteKeyTree calls itself on the first subkey until none is left,
 * then removes the emptied key. The first failure ends the whole run and is returned through every
 * level, and what was deleted before it stays deleted.
 */
#include "shell/DeleteKeyTree.h"

#include "platform/win/RegistryKey.h"
#include "platform/win/WideText.h"

namespace {

using RegDeleteKeyExFunction = LSTATUS(WINAPI*)(HKEY, LPCWSTR, REGSAM, DWORD);

// A key name has at most 255 characters, which leaves room for the NUL.
constexpr DWORD KEY_NAME_BUFFER_CHARS = 256;

// RegDeleteKeyExW is missing before 64-bit Windows XP; looked up once.
RegDeleteKeyExFunction RegDeleteKeyExAddress() {
    static const RegDeleteKeyExFunction address = [] {
        const HMODULE advapi = GetModuleHandleW(L"advapi32.dll");
        return advapi == nullptr ? nullptr
                                 : reinterpret_cast<RegDeleteKeyExFunction>(reinterpret_cast<void*>(
                                       GetProcAddress(advapi, "RegDeleteKeyExW")));
    }();
    return address;
}

LSTATUS DeleteKey(HKEY parent, const std::u16string& name) {
    const RegDeleteKeyExFunction deleteKeyEx = RegDeleteKeyExAddress();
    return deleteKeyEx != nullptr ? deleteKeyEx(parent, Wide(name), 0, 0)
                                  : RegDeleteKeyW(parent, Wide(name));
}

// The first subkey's name, or none when the key has no (more) subkeys.
bool FirstSubkey(HKEY key, std::u16string& name) {
    wchar_t buffer[KEY_NAME_BUFFER_CHARS];
    DWORD length = KEY_NAME_BUFFER_CHARS;
    // Index 0 is asked for each time because every deletion moves the remaining subkeys down; a
    // rising index would skip some. Other errors also end the listing, and deleting the key then
    // fails if subkeys remain.
    if (RegEnumKeyExW(key, 0, buffer, &length, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS) {
        return false;
    }
    name.assign(reinterpret_cast<const char16_t*>(buffer), length);
    return true;
}

} // namespace

LSTATUS DeleteKeyTree(HKEY parent, const std::u16string& name) {
    LSTATUS status = ERROR_SUCCESS;
    UniqueRegistryKey key = OpenRegistryKey(parent, name, KEY_READ | KEY_WRITE, &status);
    if (!key) {
        return status;
    }
    std::u16string subkey;
    while (FirstSubkey(key.get(), subkey)) {
        status = DeleteKeyTree(key.get(), subkey);
        // Going on after a failure would find the same first subkey again and never end.
        if (status != ERROR_SUCCESS) {
            return status;
        }
    }
    // The handle is closed before the deletion, since a key with open handles is only marked for
    // deletion and lingers until the last one closes.
    key.reset();
    return DeleteKey(parent, name);
}
