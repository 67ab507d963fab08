/*
 * Walks a key depth first, writes a line for each subkey and value it reads, and sorts them so
 * that the order of enumeration does not matter. AddKey lists a subkey, opens it and hands it to
 * AddValues and then to itself; values of the root key itself are not listed.
 */
#include "RegistryTree.h"

#include <algorithm>

namespace {

void AddValues(HKEY key, const std::u16string& path, std::vector<std::u16string>& lines) {
    for (DWORD index = 0;; ++index) {
        wchar_t name[256] = {};
        DWORD nameLength = 256;
        wchar_t data[1024] = {};
        // Holds back the last character: of 2048 bytes the call may fill 2046, so text stored
        // without a terminator still ends in the zeroed array.
        DWORD bytes = sizeof data - sizeof(wchar_t);
        DWORD type = REG_NONE;
        if (RegEnumValueW(key, index, name, &nameLength, nullptr, &type,
                          reinterpret_cast<BYTE*>(data), &bytes) != ERROR_SUCCESS) {
            return;
        }
        const std::u16string valueName =
            nameLength == 0 ? u"@" : std::u16string(reinterpret_cast<const char16_t*>(name));
        lines.push_back(path + u": " + valueName + u" = " +
                        (type == REG_SZ ? reinterpret_cast<const char16_t*>(data) : u"(not text)"));
    }
}

void AddKey(HKEY parent, const std::u16string& path, std::vector<std::u16string>& lines) {
    for (DWORD index = 0;; ++index) {
        wchar_t name[256] = {};
        // Set anew on each pass, because the call overwrites it with the length of the name it
        // returned.
        DWORD nameLength = 256;
        if (RegEnumKeyExW(parent, index, name, &nameLength, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS) {
            return;
        }
        const std::u16string childPath =
            (path.empty() ? u"" : path + u"\\") + reinterpret_cast<const char16_t*>(name);
        lines.push_back(childPath);
        HKEY child = nullptr;
        if (RegOpenKeyExW(parent, name, 0, KEY_READ, &child) == ERROR_SUCCESS) {
            AddValues(child, childPath, lines);
            AddKey(child, childPath, lines);
            RegCloseKey(child);
        }
    }
}

} // namespace

std::vector<std::u16string> RegistryTree(HKEY root) {
    std::vector<std::u16string> lines;
    AddKey(root, u"", lines);
    std::sort(lines.begin(), lines.end());
    return lines;
}
