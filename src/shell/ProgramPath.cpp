#include "shell/ProgramPath.h"

#include <windows.h>

// Long paths are allowed, so the buffer grows until the name fits.
std::u16string GetProgramPath() {
    constexpr DWORD LONGEST_PATH = 32768;
    for (DWORD capacity = MAX_PATH; capacity <= LONGEST_PATH; capacity *= 2) {
        std::u16string path(capacity, u'\0');
        const DWORD length =
            GetModuleFileNameW(nullptr, reinterpret_cast<wchar_t*>(path.data()), capacity);
        if (length == 0) {
            return {};
        }
        if (length < capacity) {
            path.resize(length);
            return path;
        }
    }
    return {};
}
