#pragma once
#include <string>
#include <string_view>

// Gives the file at `path` exactly these bytes. They are written to a
// temporary file beside it (ReplacementPath), which then takes the file's
// place in one step: a write that fails leaves an existing file as it was
// and no temporary file behind. False when the file was not replaced.
bool ReplaceFileContent(const std::u16string& path, std::string_view bytes);

// The temporary file's path: the file's own with ".tallo-new" added.
std::u16string ReplacementPath(const std::u16string& path);
