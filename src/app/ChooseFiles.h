#pragma once
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// The system's file-open dialog with multiple selection, owned by `owner`:
// the full paths of the chosen files in the dialog's order, or none when the
// user cancelled or the dialog could not be shown.
std::optional<std::vector<std::u16string>> ChooseFiles(HWND owner);
