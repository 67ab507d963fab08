// The result view's menu and its boxes that check and save checksum lists.
#include "app/ChooseSaveFile.h"
#include "app/MainDialog.h"
#include "app/ViewMenu.h"
#include "checksums/ChecksumFile.h"
#include "checksums/ChecksumListName.h"
#include "platform/FileReplace.h"
#include "strings/FillIn.h"
#include "strings/WindowsStrings.h"

using WindowsStrings::GetString;

namespace {

std::vector<FileType> ChecksumListTypes() {
    const std::u16string pattern = CHECKSUM_LIST_PATTERN;
    return {
        {std::u16string(GetString(u"MAINDLG_CHECK_FILE_TYPE")) + u" (" + pattern + u")", pattern},
        AnyFileType()};
}

std::vector<FileType> SavedFileTypes() {
    std::vector<FileType> types;
    for (const SavedFormType& type : SavedFormTypes()) {
        types.push_back({FillIn(GetString(u"MAINDLG_SAVE_FILE_TYPE"), {type.name, type.pattern}),
                         type.pattern});
    }
    return types;
}

} // namespace

void MainDialog::OnViewMenu(POINT at) {
    DWORD selStart = 0;
    DWORD selEnd = 0;
    SendMessageW(m_resultView.GetSafeHwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&selStart),
                 reinterpret_cast<LPARAM>(&selEnd));
    ShowViewMenu(m_hWnd, at, m_presenter->Enabled(), selStart != selEnd);
}

void MainDialog::OnCheckChecksumFile() {
    if (!m_presenter->Enabled().intake) {
        return;
    }
    std::optional<std::vector<std::u16string>> lists;
    {
        const auto box = m_presenter->BoxOpen();
        lists = ChooseFiles(m_hWnd, ChecksumListTypes());
    }
    if (lists) {
        Apply(m_presenter->CheckLists(std::move(*lists)));
    }
}

void MainDialog::OnSaveChecksumFile() {
    const std::optional<std::u16string> proposed = m_presenter->ProposedChecksumFile();
    if (!proposed) {
        return;
    }
    std::optional<ChosenSaveFile> chosen;
    {
        const auto box = m_presenter->BoxOpen();
        chosen = ChooseSaveFile(m_hWnd, SavedFileTypes(), *proposed);
    }
    if (chosen) {
        Apply(
            m_presenter->SaveChecksumFile(chosen->path, chosen->typeIndex,
                                          [](const std::u16string& path, const std::string& bytes) {
                                              return ReplaceFileContent(path, bytes);
                                          }));
    }
}
