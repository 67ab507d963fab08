/*
 * Wraps the system's file-open dialog and turns its answer into plain path strings. ChooseFiles
 * creates the dialog, sets its filters and options, shows it, and passes it to ChosenPaths, which
 * converts each item through FileSystemPath. COM must already be initialized on the calling
 * thread, or creating the dialog fails and the result is none.
 */
#include "app/ChooseFiles.h"

#include "platform/win/WideText.h"
#include "strings/WindowsStrings.h"
#include "win/ComLifetime.h"

#include <shobjidl.h>

std::optional<std::u16string> FileSystemPath(IShellItem* item) {
    wchar_t* name = nullptr;
    if (FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &name))) {
        return std::nullopt;
    }
    // The name is allocated by the shell, so it is copied first and then released with
    // CoTaskMemFree.
    std::u16string path(reinterpret_cast<const char16_t*>(name));
    CoTaskMemFree(name);
    return path;
}

namespace {

std::vector<std::u16string> ChosenPaths(IFileOpenDialog& dialog) {
    std::vector<std::u16string> paths;
    IShellItemArray* rawItems = nullptr;
    if (FAILED(dialog.GetResults(&rawItems))) {
        return paths;
    }
    const UniqueCom<IShellItemArray> items(rawItems);
    // Stays 0 if GetCount fails, so the loop is skipped and the list comes back empty.
    DWORD count = 0;
    items->GetCount(&count);
    for (DWORD index = 0; index < count; ++index) {
        IShellItem* rawItem = nullptr;
        // An item that cannot be fetched or has no file-system path is left out, so the result can
        // be shorter than the selection.
        if (FAILED(items->GetItemAt(index, &rawItem))) {
            continue;
        }
        const UniqueCom<IShellItem> item(rawItem);
        if (auto path = FileSystemPath(item.get())) {
            paths.push_back(std::move(*path));
        }
    }
    return paths;
}

} // namespace

FileType AnyFileType() {
    return {std::u16string(WindowsStrings::GetString(u"FILE_STRING")) + u"(*.*)", u"*.*"};
}

void OfferFileTypes(IFileDialog& dialog, std::span<const FileType> types) {
    std::vector<COMDLG_FILTERSPEC> filters;
    for (const FileType& type : types) {
        filters.push_back({Wide(type.name), Wide(type.pattern)});
    }
    dialog.SetFileTypes(static_cast<UINT>(filters.size()), filters.data());
}

// The dialog hands back a list of items rather than filling a caller's name
// buffer, so any number of chosen files fits.
std::optional<std::vector<std::u16string>> ChooseFiles(HWND owner, std::span<const FileType> types,
                                                       const std::u16string& title) {
    IFileOpenDialog* rawDialog = nullptr;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&rawDialog)))) {
        return std::nullopt;
    }
    const UniqueCom<IFileOpenDialog> dialog(rawDialog);
    OfferFileTypes(*dialog, types);
    if (!title.empty()) {
        dialog->SetTitle(Wide(title));
    }
    // The new flags are added to the dialog's defaults rather than replacing them.
    // FOS_FORCEFILESYSTEM limits the choice to items that FileSystemPath can name.
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    dialog->SetOptions(options | FOS_ALLOWMULTISELECT | FOS_FILEMUSTEXIST | FOS_FORCEFILESYSTEM);
    // Cancelling also comes back as a failure code, so it ends here as none.
    if (FAILED(dialog->Show(owner))) {
        return std::nullopt;
    }
    return ChosenPaths(*dialog);
}
