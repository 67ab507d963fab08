#pragma once
#include <optional>
#include <string>

// The whole content of a (checksum list) file, or nullopt when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::u16string& path);

// Where a name in the list at `listPath` points: relative names are taken
// from the list's folder.
std::u16string ResolveListedName(const std::u16string& listPath, const std::u16string& name);
