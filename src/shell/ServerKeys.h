#pragma once
#include <windows.h>

#include <optional>
#include <string>

// The extension class's registration under a classes root: "CLSID\{...}"
// with a readable name and its InprocServer32 key naming the library,
// apartment-threaded. The library writes it machine-wide itself; the program
// writes it for the current user alone.
bool WriteServerKeys(HKEY classes, const std::u16string& libraryPath);
// The platform status: 0 when deleted, ERROR_FILE_NOT_FOUND when not there.
LSTATUS DeleteServerKeys(HKEY classes);
// The library path the registration names; none when there is none.
std::optional<std::u16string> ReadServerLibrary(HKEY classes);
