// The main dialog's buttons and the case switch.
#include "about/AboutDlg.h"
#include "app/ChooseFiles.h"
#include "app/Clipboard.h"
#include "app/MainDialog.h"
#include "app/RunElevated.h"
#include "platform/win/OSVersionInfo.h"
#include "shell/ContextMenu.h"
#include "strings/WindowsStrings.h"
#include "verify/FindDlg.h"

#include <mutex>
#include <optional>

using WindowsStrings::GetString;

namespace {

bool IsVistaOrLater() {
    OSVERSIONINFOEXW record{};
    bool extended = false;
    return GetOSVersionInfo(record, extended) && record.dwMajorVersion >= 6;
}

} // namespace

// The file box runs a nested message loop: intake stays refused while it is
// open, and the rule is asked again when it returns.
void MainDialog::OnBnClickedOpen() {
    if (m_runs->IsRunActive()) {
        m_runs->RequestStop();
        return;
    }
    std::optional<std::vector<std::u16string>> paths;
    {
        const RunController::ModalScope box(*m_runs);
        const FileType anyFile = AnyFileType();
        paths = ChooseFiles(m_hWnd, {&anyFile, 1});
    }
    if (paths) {
        TakeFilesAndStart(std::move(*paths));
    }
}

void MainDialog::OnBnClickedAbout() {
    const RunController::ModalScope box(*m_runs);
    CAboutDlg about;
    about.DoModal(m_hWnd);
}

void MainDialog::OnBnClickedClear() {
    if (m_runs->IsRunActive()) {
        return;
    }
    ResultViewController::Cleared cleared;
    {
        const std::lock_guard<CCriticalSection> lock(m_resultLock);
        cleared = m_shown.Clear(m_runs->Results(), m_chkUpperCase.IsChecked());
        if (cleared.recordsToo) {
            m_runs->ClearResults();
        }
    }
    ShowClearCaption();
    PublishResultView(cleared.scroll);
    if (cleared.recordsToo) {
        m_timeValue.SetText(u"");
        m_speed.SetText(u"");
        SetProgress(0);
    }
}

void MainDialog::OnBnClickedCopy() {
    if (m_runs->IsRunActive()) {
        return;
    }
    CopyTextToClipboard(CWindowRef(m_resultView.GetSafeHwnd()).GetText());
}

void MainDialog::OnBnClickedUpperCase() {
    if (m_runs->IsRunActive()) {
        return;
    }
    ViewScroll scroll;
    {
        const std::lock_guard<CCriticalSection> lock(m_resultLock);
        scroll = m_shown.SwitchCase(m_runs->Results(), m_chkUpperCase.IsChecked());
    }
    PublishResultView(scroll);
}

void MainDialog::OnStnClickedUpperLabel() {
    if (!m_chkUpperCase.IsEnabled()) {
        return;
    }
    m_chkUpperCase.SetCheck(!m_chkUpperCase.IsChecked());
    OnBnClickedUpperCase();
}

// The verify box runs a nested message loop: intake stays refused while it
// is open, and the rule is asked again when it returns.
void MainDialog::OnVerify() {
    if (m_runs->IsRunActive()) {
        return;
    }
    CFindDlg find;
    find.SetHash(u"");
    INT_PTR answer;
    {
        const RunController::ModalScope box(*m_runs);
        answer = find.DoModal(m_hWnd);
    }
    if (answer != IDOK || m_runs->IsRunActive()) {
        return;
    }
    std::optional<ViewScroll> scroll;
    {
        const std::lock_guard<CCriticalSection> lock(m_resultLock);
        scroll =
            m_shown.ShowVerifyReport(find.GetHash(), m_runs->Results(), m_chkUpperCase.IsChecked());
    }
    if (scroll) {
        ShowClearCaption();
        PublishResultView(*scroll);
    }
}

void MainDialog::OnBnClickedContextMenu() {
    if (m_contextMenu.RestartsElevated(IsVistaOrLater()) && RunElevated()) {
        ExitProcess(0);
    }
    m_status.Replaced();
    m_contextStatus.SetText(GetString(m_contextMenu.Press(
        {.add = [](EntryScope scope) { return AddContextMenu(scope); },
         .remove = [](EntryScope scope) { return RemoveContextMenu(scope); }})));
    m_btnContextMenu.SetText(GetString(m_contextMenu.CaptionKey()));
    // Whether the next press needs the administrator follows where the entry now is.
    m_btnContextMenu.SetShield(m_contextMenu.ShowsShield());
}
