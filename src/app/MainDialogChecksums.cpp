// The result view's menu and its boxes that check and save checksum lists.
#include "app/ChecksumFileTypes.h"
#include "app/ChooseSaveFile.h"
#include "app/MainDialog.h"
#include "app/ViewMenu.h"
#include "platform/FileReplace.h"

void MainDialog::OnViewMenu(POINT at) {
    DWORD selStart = 0;
    DWORD selEnd = 0;
    SendMessageW(m_resultView.GetSafeHwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&selStart),
                 reinterpret_cast<LPARAM>(&selEnd));
    ShowViewMenu(m_hWnd, at, m_presenter->Enabled(), selStart != selEnd);
}

void MainDialog::OnCheckChecksumFile(bool withKey) {
    if (!m_presenter->Enabled().intake) {
        return;
    }
    std::optional<std::vector<std::u16string>> lists;
    std::optional<std::vector<std::u16string>> key;
    {
        const auto box = m_presenter->BoxOpen();
        lists = ChooseFiles(m_hWnd, ChecksumListFileTypes());
        if (lists && withKey) {
            key = ChooseFiles(m_hWnd, PublicKeyFileTypes());
        }
    }
    if (!lists || (withKey && (!key || key->empty()))) {
        return;
    }
    Apply(withKey ? m_presenter->CheckListsWithKey(std::move(*lists), key->front())
                  : m_presenter->CheckLists(std::move(*lists)));
}

void MainDialog::OnSaveChecksumFile() {
    const std::optional<std::u16string> proposed = m_presenter->ProposedChecksumFile();
    if (!proposed) {
        return;
    }
    std::optional<ChosenSaveFile> chosen;
    {
        const auto box = m_presenter->BoxOpen();
        chosen = ChooseSaveFile(m_hWnd, SavedChecksumFileTypes(), *proposed);
    }
    if (chosen) {
        Apply(
            m_presenter->SaveChecksumFile(chosen->path, chosen->typeIndex,
                                          [](const std::u16string& path, const std::string& bytes) {
                                              return ReplaceFileContent(path, bytes);
                                          }));
    }
}
