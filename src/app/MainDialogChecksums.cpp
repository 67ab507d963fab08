// The result view's menu and its boxes that check and save checksum lists.
#include "app/ChecksumFileTypes.h"
#include "app/ChooseSaveFile.h"
#include "app/Clipboard.h"
#include "app/MainDialog.h"
#include "app/ViewMenu.h"
#include "platform/FileReplace.h"
#include "platform/TextConversion.h"
#include "strings/WindowsStrings.h"
#include "win/FocusReturn.h"

void MainDialog::OnViewMenu(POINT at) {
    DWORD selStart = 0;
    DWORD selEnd = 0;
    SendMessageW(m_resultView.GetSafeHwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&selStart),
                 reinterpret_cast<LPARAM>(&selEnd));
    ShowViewMenu(m_hWnd, at, m_presenter->Enabled(), selStart != selEnd);
}

namespace {

// Longer than any key's text, an OpenPGP key block with its signatures
// included; more is no key.
constexpr size_t COPIED_KEY_MAX_LENGTH = 1024 * 1024;

// The key whose text is on the clipboard. The text is only ever parsed, never
// taken for the name of a file.
std::optional<KeySet> CopiedKeys() {
    const std::optional<std::u16string> text = ClipboardUnicodeText();
    if (!text || text->size() > COPIED_KEY_MAX_LENGTH) {
        return std::nullopt;
    }
    KeySet keys = ReadKeys(Utf16ToUtf8(*text));
    return keys.Empty() ? std::nullopt : std::optional(std::move(keys));
}

} // namespace

void MainDialog::OnCheckChecksumFile(KeySource keySource) {
    if (!m_presenter->Enabled().intake) {
        return;
    }
    // The copied key is read first: without one no box opens in vain, and the
    // presenter's refusal puts the reason on the status line.
    std::optional<KeySet> copiedKey;
    if (keySource == KeySource::Clipboard) {
        copiedKey = CopiedKeys();
        if (!copiedKey) {
            Apply(m_presenter->CheckListsWithKey({}, std::nullopt));
            return;
        }
    }
    std::optional<std::vector<std::u16string>> lists;
    std::optional<std::vector<std::u16string>> keyFile;
    {
        const auto box = m_presenter->BoxOpen();
        const CFocusReturn focus(m_hWnd);
        lists = ChooseFiles(m_hWnd, ChecksumListFileTypes(),
                            WindowsStrings::GetString(u"MAINDLG_CHOOSE_LISTS_TITLE"));
        if (lists && keySource == KeySource::File) {
            keyFile = ChooseFiles(m_hWnd, PublicKeyFileTypes(),
                                  WindowsStrings::GetString(u"MAINDLG_CHOOSE_KEY_TITLE"));
        }
    }
    if (!lists) {
        return;
    }
    switch (keySource) {
    case KeySource::None:
        Apply(m_presenter->CheckLists(std::move(*lists)));
        break;
    case KeySource::File:
        if (keyFile && !keyFile->empty()) {
            Apply(m_presenter->CheckListsWithKey(std::move(*lists), keyFile->front()));
        }
        break;
    case KeySource::Clipboard:
        Apply(m_presenter->CheckListsWithKey(std::move(*lists), std::move(copiedKey)));
        break;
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
        const CFocusReturn focus(m_hWnd);
        chosen = ChooseSaveFile(m_hWnd, SavedChecksumFileTypes(), *proposed);
    }
    if (chosen) {
        Apply(m_presenter->SaveChecksumFile(
            chosen->path, chosen->typeIndex,
            [](const std::u16string& path, const std::string& bytes) {
                return ReplaceFileContent(path, bytes);
            },
            GetTickCount64()));
    }
}
