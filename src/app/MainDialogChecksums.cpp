// Checksum lists: checked from any intake, the view's menu that checks and
// saves them, and what a run's end says about a check and the clipboard.
#include "app/ChooseSaveFile.h"
#include "app/Clipboard.h"
#include "app/MainDialog.h"
#include "app/ViewMenu.h"
#include "checksums/CheckOutcome.h"
#include "checksums/ChecksumFile.h"
#include "checksums/ChecksumListName.h"
#include "platform/FileReplace.h"
#include "platform/TextConversion.h"
#include "strings/FillIn.h"
#include "strings/WindowsStrings.h"
#include "verify/ClipboardDigest.h"

#include <mutex>

using WindowsStrings::GetString;

namespace {

std::vector<FileType> ChecksumListTypes() {
    const std::u16string pattern = ChecksumListPattern();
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

// A list comes from anyone and may be large: it is read on a thread of its
// own, and the window goes on answering meanwhile.
bool MainDialog::CheckListsAndStart(const std::vector<std::u16string>& lists) {
    const HWND window = m_hWnd;
    if (!m_runs->MayStartRun() ||
        !m_listReading.Start(lists, [window] { PostMessageW(window, WM_LISTS_READ, 0, 0); })) {
        return false;
    }
    m_readingScope.emplace(*m_runs);
    return true;
}

void MainDialog::OnListsRead() {
    if (!m_listReading.IsReading()) {
        return;
    }
    CheckPlan plan = m_listReading.Take();
    m_readingScope.reset();
    if (plan.files.empty()) {
        ShowCheckWithoutRun(std::move(plan));
        return;
    }
    m_runs->TakeFiles(plan.files);
    StartCalculation(std::move(plan));
}

void MainDialog::ShowCheckWithoutRun(CheckPlan plan) {
    ViewScroll scroll;
    {
        const std::lock_guard<CCriticalSection> lock(m_resultLock);
        scroll = m_shown.ShowCheckReport({std::move(plan), {}, false}, m_chkUpperCase.IsChecked());
    }
    ShowClearCaption();
    PublishResultView(scroll);
}

void MainDialog::ShowCheckEnd(bool stopped) {
    std::optional<ViewScroll> scroll;
    {
        const std::lock_guard<CCriticalSection> lock(m_resultLock);
        scroll = m_shown.OnRunEnded(m_runs->LastRunResults(), stopped, m_chkUpperCase.IsChecked());
    }
    if (scroll) {
        ShowClearCaption();
        PublishResultView(*scroll);
    }
}

void MainDialog::ShowClipboardVerdict() {
    std::optional<std::u16string> verdict;
    if (const std::optional<std::u16string> clipboard = ClipboardUnicodeText()) {
        verdict = ClipboardVerdict(*clipboard, m_runs->LastRunResults());
    }
    if (const std::optional<std::u16string> text = m_status.AfterRun(std::move(verdict))) {
        m_contextStatus.SetText(*text);
    }
}

void MainDialog::OnViewMenu(POINT at) {
    DWORD selStart = 0;
    DWORD selEnd = 0;
    SendMessageW(m_resultView.GetSafeHwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&selStart),
                 reinterpret_cast<LPARAM>(&selEnd));
    ViewMenuItems items;
    {
        const std::lock_guard<CCriticalSection> lock(m_resultLock);
        items = ViewMenuItemsFor(selStart != selEnd, m_runs->MayStartRun(), m_runs->IsRunActive(),
                                 m_runs->Results());
    }
    ShowViewMenu(m_hWnd, at, items);
}

// The file box runs a nested message loop: intake stays refused while it is
// open, and the rule is asked again when it returns.
void MainDialog::OnCheckChecksumFile() {
    if (!m_runs->MayStartRun()) {
        return;
    }
    std::optional<std::vector<std::u16string>> lists;
    {
        const RunController::ModalScope box(*m_runs);
        lists = ChooseFiles(m_hWnd, ChecksumListTypes());
    }
    if (lists) {
        CheckListsAndStart(*lists);
    }
}

void MainDialog::OnSaveChecksumFile() {
    if (!ViewMenuItemsFor(false, false, m_runs->IsRunActive(), m_runs->Results()).save) {
        return;
    }
    std::optional<ChosenSaveFile> chosen;
    {
        const RunController::ModalScope box(*m_runs);
        chosen = ChooseSaveFile(m_hWnd, SavedFileTypes(), ProposedChecksumFile(m_runs->Results()));
    }
    if (!chosen || m_runs->IsRunActive()) {
        return;
    }
    const ChecksumFileText text = ChecksumFileFor(
        m_runs->Results(), SavedFormOf(chosen->path, chosen->typeIndex), chosen->path);
    const bool written = ReplaceFileContent(chosen->path, text.bytes);
    m_contextStatus.SetText(m_status.AfterSave(written, text, chosen->path));
}

// The lines a save would write to the proposed file.
void MainDialog::OnCopyChecksumLines() {
    if (!ViewMenuItemsFor(false, false, m_runs->IsRunActive(), m_runs->Results()).save) {
        return;
    }
    const std::list<FileHashResult>& records = m_runs->Results();
    const ChecksumFileText text =
        ChecksumFileFor(records, SavedForm::Sha256, ProposedChecksumFile(records));
    CopyTextToClipboard(Utf8ToUtf16(text.bytes));
}
