#pragma once
#include <windows.h>

#include <shobjidl.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

// A type of file a file dialog offers: its name and its patterns ("*.md5;*.sfv").
struct FileType {
    std::u16string name;
    std::u16string pattern;
};

// Offers the types in a file dialog, the first one chosen.
void OfferFileTypes(IFileDialog& dialog, std::span<const FileType> types);
// An item's file-system path, or none.
std::optional<std::u16string> FileSystemPath(IShellItem* item);

// Every file: "File(*.*)".
FileType AnyFileType();

// The system's file dialogs, owned by the window given.

// The file-open dialog with multiple selection, owned by `owner`,
// offering the types given, titled `title` (the system's "Open" when empty):
// the full paths of the chosen files in the dialog's order, or none when the
// user cancelled or the dialog could not be shown.
std::optional<std::vector<std::u16string>> ChooseFiles(HWND owner, std::span<const FileType> types,
                                                       const std::u16string& title = {});
