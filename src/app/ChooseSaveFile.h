#pragma once
#include "app/ChooseFiles.h"

#include <optional>
#include <string>

// The file chosen in a save dialog and the type chosen with it (from 1, in
// the order offered).
struct ChosenSaveFile {
    std::u16string path;
    unsigned typeIndex;
};

// The system's save dialog offering the types given, proposing `proposed`
// (a full path): the dialog itself asks before an existing file is replaced.
// None when the user cancelled or the dialog could not be shown.
std::optional<ChosenSaveFile> ChooseSaveFile(HWND owner, std::span<const FileType> types,
                                             const std::u16string& proposed);
