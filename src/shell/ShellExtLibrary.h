#pragma once
#include <optional>
#include <string>

// The Explorer extension library beside the program, if there is one.
std::optional<std::u16string> FindShellExtLibrary(const std::u16string& programPath);

// Calls the library's DllRegisterServer; true when it reported success. The
// library stays loaded once it was called.
bool RegisterShellExtLibrary(const std::u16string& libraryPath);
