/*
 * Finds the extension library that fits this machine beside the program, and runs its
 * self-registration inside this process. The lookup only checks that the file is there; its code
 * is loaded by the registration alone, which takes the path found earlier.
 */
#include "shell/ShellExtLibrary.h"

#include "platform/win/WideText.h"
#include "shell/Amd64Machine.h"
#include "shell/ContextMenuLayout.h"

#include <windows.h>

namespace {

using SelfRegistrationFunction = HRESULT(STDAPICALLTYPE*)();

bool FileExists(const std::u16string& path) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(Wide(path), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return false;
    }
    FindClose(search);
    // A directory bearing the library's name does not count as the library.
    return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// By its full path; what it imports comes from System32 only, not from its
// folder, where a planted DLL could wait.
bool CallSelfRegistration(const std::u16string& libraryPath, const char* exportName) {
    const HMODULE library =
        LoadLibraryExW(Wide(libraryPath), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (library == nullptr) {
        return false;
    }
    const auto selfRegistration = reinterpret_cast<SelfRegistrationFunction>(
        reinterpret_cast<void*>(GetProcAddress(library, exportName)));
    // None of its exports has been called yet, so the library can be unloaded here.
    if (selfRegistration == nullptr) {
        FreeLibrary(library);
        return false;
    }
    // Only S_OK passes: S_FALSE, though a success code, is reported as a failure.
    return selfRegistration() == S_OK;
}

} // namespace

std::optional<std::u16string> FindShellExtLibrary(const std::u16string& programPath) {
    std::optional<std::u16string> library = BuildShellExtLibraryPath(programPath, IsAmd64Machine());
    if (library && !FileExists(*library)) {
        library.reset();
    }
    return library;
}

bool RegisterShellExtLibrary(const std::u16string& libraryPath) {
    return CallSelfRegistration(libraryPath, "DllRegisterServer");
}
