#include "app/ChooseFiles.h"

#include "platform/win/WideText.h"
#include "strings/WindowsStrings.h"
#include "win/ComLifetime.h"

#include <shobjidl.h>

namespace {

std::optional<std::u16string> FileSystemPath(IShellItem* item) {
    wchar_t* name = nullptr;
    if (FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &name))) {
        return std::nullopt;
    }
    std::u16string path(reinterpret_cast<const char16_t*>(name));
    CoTaskMemFree(name);
    return path;
}

std::vector<std::u16string> ChosenPaths(IFileOpenDialog& dialog) {
    std::vector<std::u16string> paths;
    IShellItemArray* rawItems = nullptr;
    if (FAILED(dialog.GetResults(&rawItems))) {
        return paths;
    }
    const UniqueCom<IShellItemArray> items(rawItems);
    DWORD count = 0;
    items->GetCount(&count);
    for (DWORD index = 0; index < count; ++index) {
        IShellItem* rawItem = nullptr;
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

// The dialog hands back a list of items rather than filling a caller's name
// buffer, so any number of chosen files fits.
std::optional<std::vector<std::u16string>> ChooseFiles(HWND owner) {
    IFileOpenDialog* rawDialog = nullptr;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&rawDialog)))) {
        return std::nullopt;
    }
    const UniqueCom<IFileOpenDialog> dialog(rawDialog);
    const std::u16string filterName =
        std::u16string(WindowsStrings::GetString(u"FILE_STRING")) + u"(*.*)";
    const COMDLG_FILTERSPEC filter{Wide(filterName), L"*.*"};
    dialog->SetFileTypes(1, &filter);
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    dialog->SetOptions(options | FOS_ALLOWMULTISELECT | FOS_FILEMUSTEXIST | FOS_FORCEFILESYSTEM);
    if (FAILED(dialog->Show(owner))) {
        return std::nullopt;
    }
    return ChosenPaths(*dialog);
}
