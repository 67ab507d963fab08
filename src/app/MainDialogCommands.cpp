// The main dialog's buttons and the case switch.
#include "about/AboutDlg.h"
#include "app/ChooseFiles.h"
#include "app/Clipboard.h"
#include "app/MainDialog.h"
#include "app/RunElevated.h"
#include "platform/win/OSVersionInfo.h"
#include "report/ResultRenderer.h"
#include "res/resource.h"
#include "shell/ContextMenu.h"
#include "strings/WindowsStrings.h"
#include "verify/FindDlg.h"
#include "verify/FindInResults.h"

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

void MainDialog::OnCommandOfTheBottomRows(int id) {
    switch (id) {
    case IDC_ABOUT:
        OnBnClickedAbout();
        break;
    case IDC_CLEAR:
        OnBnClickedClear();
        break;
    case IDC_COPY:
        OnBnClickedCopy();
        break;
    case IDC_UPPERCASE:
        OnBnClickedUpperCase();
        break;
    case IDC_UPPER_LABEL:
        OnStnClickedUpperLabel();
        break;
    case IDC_VERIFY:
        OnVerify();
        break;
    case IDC_CONTEXT_MENU:
        OnBnClickedContextMenu();
        break;
    default:
        OnHashMenuCommand(id);
        break;
    }
}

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
        paths = ChooseFiles(m_hWnd);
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
    if (m_state.verifyMode) {
        ShowVerifyMode(false);
        RenderAllResults();
        RefreshResultView(true);
        return;
    }
    {
        const std::lock_guard<CCriticalSection> lock(m_resultLock);
        m_resultView.ClearText();
        m_runs->ClearResults();
    }
    RefreshResultView(false);
    m_timeValue.SetText(u"");
    m_speed.SetText(u"");
    SetProgress(0);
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
    const LRESULT firstLine =
        SendMessageW(m_resultView.GetSafeHwnd(), EM_GETFIRSTVISIBLELINE, 0, 0);
    if (m_state.verifyMode) {
        RenderVerifyReport();
    } else {
        RenderAllResults();
    }
    RefreshResultView(false);
    ScrollResultViewToLine(firstLine);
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
    const std::u16string query = TrimVerifyQuery(find.GetHash());
    if (query.empty()) {
        return;
    }
    m_state.verifyQuery = query;
    ShowVerifyMode(true);
    RenderVerifyReport();
    RefreshResultView(false);
}

void MainDialog::ShowVerifyMode(bool on) {
    m_state.verifyMode = on;
    m_btnClear.SetText(GetString(on ? u"MAINDLG_CLEAR_VERIFY" : u"MAINDLG_CLEAR"));
}

void MainDialog::ShowContextMenuAdded(bool added) {
    m_state.contextMenuAdded = added;
    m_btnContextMenu.SetText(
        GetString(added ? u"MAINDLG_REMOVE_CONTEXT_MENU" : u"MAINDLG_ADD_CONTEXT_MENU"));
}

void MainDialog::OnBnClickedContextMenu() {
    if (m_state.needsElevation && IsVistaOrLater() && RunElevated()) {
        ExitProcess(0);
    }
    if (!m_state.contextMenuAdded) {
        // A partial entry left from before must not block the new one.
        RemoveContextMenu();
        const bool added = AddContextMenu();
        m_contextStatus.SetText(
            GetString(added ? u"MAINDLG_ADD_SUCCEEDED" : u"MAINDLG_ADD_FAILED"));
        if (added) {
            ShowContextMenuAdded(true);
        }
    } else {
        const bool removed = RemoveContextMenu();
        m_contextStatus.SetText(
            GetString(removed ? u"MAINDLG_REMOVE_SUCCEEDED" : u"MAINDLG_REMOVE_FAILED"));
        if (removed) {
            ShowContextMenuAdded(false);
        }
    }
}

// Runs only while no run is active; the lock keeps the rule that the pending
// text is touched under it.
void MainDialog::RenderAllResults() {
    const std::lock_guard<CCriticalSection> lock(m_resultLock);
    m_resultView.ClearText();
    for (const FileHashResult& record : m_runs->Results()) {
        RenderResultText(record, m_chkUpperCase.IsChecked(), m_resultView);
    }
}

void MainDialog::RenderVerifyReport() {
    const std::lock_guard<CCriticalSection> lock(m_resultLock);
    m_resultView.ClearText();
    FindInResults(m_state.verifyQuery, m_runs->Results(), m_chkUpperCase.IsChecked(), m_resultView);
}
