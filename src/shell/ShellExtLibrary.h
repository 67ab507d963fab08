#pragma once
#include <optional>
#include <string>

// The Explorer extension library beside the program, if there is one.
std::optional<std::u16string> FindShellExtLibrary(const std::u16string& programPath);

// Call the library's DllRegisterServer or DllUnregisterServer; true when it
// reported success. The library stays loaded once one of them was called.
bool RegisterShellExtLibrary(const std::u16string& libraryPath);
bool UnregisterShellExtLibrary(const std::u16string& libraryPath);
