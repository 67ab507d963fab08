/*
 * Runs the system's save dialog: types, proposed file and options are set before it is shown, and
 * the result is read only after it closes with success. It shares OfferFileTypes and
 * FileSystemPath with the open dialog.
 */
#include "app/ChooseSaveFile.h"

#include "platform/win/WideText.h"
#include "win/ComLifetime.h"

#include <shlobj.h>

namespace {

// The proposed file's folder and name, each set in the dialog when known.
void Propose(IFileSaveDialog& dialog, const std::u16string& proposed) {
    // Either kind of slash separates: "C:\lists\a.md5" splits into the folder "C:\lists\" and the
    // name "a.md5". Without a slash the whole text is the name and the folder is left to the
    // dialog.
    const size_t slash = proposed.find_last_of(u"\\/");
    const std::u16string name =
        slash == std::u16string::npos ? proposed : proposed.substr(slash + 1);
    dialog.SetFileName(Wide(name));
    if (slash == std::u16string::npos) {
        return;
    }
    IShellItem* rawFolder = nullptr;
    // The slash stays on the folder, since "C:\" is the root of the drive while "C:" alone means
    // its current directory.
    const std::u16string folder = proposed.substr(0, slash + 1);
    // A folder that cannot be resolved, for instance one that no longer exists, is skipped and the
    // dialog picks its own.
    if (SUCCEEDED(SHCreateItemFromParsingName(Wide(folder), nullptr, IID_PPV_ARGS(&rawFolder)))) {
        const UniqueCom<IShellItem> item(rawFolder);
        dialog.SetFolder(item.get());
    }
}

} // namespace

std::optional<ChosenSaveFile> ChooseSaveFile(HWND owner, std::span<const FileType> types,
                                             const std::u16string& proposed) {
    IFileSaveDialog* rawDialog = nullptr;
    if (FAILED(CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&rawDialog)))) {
        return std::nullopt;
    }
    const UniqueCom<IFileSaveDialog> dialog(rawDialog);
    OfferFileTypes(*dialog, types);
    Propose(*dialog, proposed);
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    dialog->SetOptions(options | FOS_OVERWRITEPROMPT | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST |
                       FOS_NOREADONLYRETURN);
    if (FAILED(dialog->Show(owner))) {
        return std::nullopt;
    }
    IShellItem* rawItem = nullptr;
    if (FAILED(dialog->GetResult(&rawItem))) {
        return std::nullopt;
    }
    const UniqueCom<IShellItem> item(rawItem);
    const std::optional<std::u16string> path = FileSystemPath(item.get());
    // Stays at the first type if the dialog cannot tell which one was chosen.
    UINT typeIndex = 1;
    dialog->GetFileTypeIndex(&typeIndex);
    if (!path) {
        return std::nullopt;
    }
    return ChosenSaveFile{*path, typeIndex};
}
