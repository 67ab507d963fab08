// The main dialog's buttons and the case switch.
#include "about/AboutDlg.h"
#include "app/ChooseFiles.h"
#include "app/Clipboard.h"
#include "app/RunElevated.h"
#include "app/SumoraDlg.h"
#include "platform/win/OSVersionInfo.h"
#include "report/ResultRenderer.h"
#include "res/resource.h"
#include "shell/ContextMenu.h"
#include "strings/WindowsStrings.h"
#include "verify/FindDlg.h"
#include "verify/FindInResults.h"

#include <mutex>

using WindowsStrings::GetString;

namespace {

// A button's caption doubles as its state: the handlers compare it with the table's string to
// choose the action. Captions must therefore be set from the same keys that are tested here.
bool CaptionIs(const CWindowRef& control, const char16_t* key) {
    return control.GetText() == GetString(key);
}

std::u16string WindowText(HWND window) {
    CWindowRef ref;
    ref.Attach(window);
    return ref.GetText();
}

// Major version 6 is Windows Vista, so 5.1 gives false and 10.0 gives true. A failed query counts
// as an older system.
bool IsVistaOrLater() {
    OSVERSIONINFOEXW record{};
    bool extended = false;
    return GetOSVersionInfo(record, extended) && record.dwMajorVersion >= 6;
}

} // namespace

void CSumoraDlg::OnCommandOfTheBottomRows(int id) {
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

void CSumoraDlg::OnBnClickedOpen() {
    // During a run SetCalculatingUI captions this button as Stop, so a click ends the run instead
    // of choosing files.
    if (IsRunActive()) {
        RequestStop();
        return;
    }
    // Without a choice the earlier list stays, as it is cleared only after this check.
    auto paths = ChooseFiles(m_hWnd);
    if (!paths)
        return;
    ClearFileList();
    for (auto& path : *paths) {
        m_job.paths.push_back(std::move(path));
        ++m_job.fileCount;
    }
    StartCalculation();
}

void CSumoraDlg::OnBnClickedAbout() {
    CAboutDlg about;
    about.DoModal(m_hWnd);
}

// In the normal state this drops both the text and the records. In the verify state it only leaves
// the report and renders the kept records again.
void CSumoraDlg::OnBnClickedClear() {
    if (IsRunActive())
        return;
    if (CaptionIs(m_btnClear, u"MAINDLG_CLEAR")) {
        {
            // The lock ends with this block, because RefreshResultView takes it for its own
            // snapshot and then lets the control lay out the text without it.
            const std::lock_guard<CCriticalSection> lock(m_resultLock);
            m_resultView.ClearText();
            m_job.results.clear();
        }
        RefreshResultView(false);
        SetItemText(IDC_TIME_VALUE, u"");
        SetItemText(IDC_SPEED, u"");
        SetProgress(0);
    } else if (CaptionIs(m_btnClear, u"MAINDLG_CLEAR_VERIFY")) {
        m_verifyMode = 0;
        m_btnClear.SetText(GetString(u"MAINDLG_CLEAR"));
        RenderAllResults();
        RefreshResultView(true);
    }
}

void CSumoraDlg::OnBnClickedCopy() {
    if (IsRunActive())
        return;
    CopyTextToClipboard(WindowText(m_resultView.GetSafeHwnd()));
}

// The text is built anew from the records in the chosen case, as the full list or as the verify
// report, whichever is on view.
void CSumoraDlg::OnBnClickedUpperCase() {
    if (IsRunActive())
        return;
    const HWND view = m_resultView.GetSafeHwnd();
    // Taken before the text is replaced, so that the view can be scrolled down by as many lines
    // afterwards.
    const LRESULT firstLine = SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0);
    if (m_verifyMode == 0)
        RenderAllResults();
    else
        RenderVerifyReport();
    RefreshResultView(false);
    SendMessageW(view, EM_LINESCROLL, 0, firstLine);
}

// A click on the label flips the check box and calls its handler directly. The box is disabled
// during a run, and the label then does nothing.
void CSumoraDlg::OnStnClickedUpperLabel() {
    if (!m_chkUpperCase.IsEnabled())
        return;
    m_chkUpperCase.SetCheck(!m_chkUpperCase.IsChecked());
    OnBnClickedUpperCase();
}

void CSumoraDlg::OnVerify() {
    if (IsRunActive())
        return;
    CFindDlg find;
    find.SetHash(u"");
    if (find.DoModal(m_hWnd) != IDOK)
        return;
    // Cancelling, or a query that trims to nothing, leaves the view, the mode and the earlier
    // query as they were.
    const std::u16string query = TrimVerifyQuery(find.GetHash());
    if (query.empty())
        return;
    m_verifyQuery = query;
    m_verifyMode = 1;
    m_btnClear.SetText(GetString(u"MAINDLG_CLEAR_VERIFY"));
    RenderVerifyReport();
    RefreshResultView(false);
}

void CSumoraDlg::OnBnClickedContextMenu() {
    // When RunElevated returns true this process ends at once, without the close path or the
    // dialog's destructor. Otherwise the change is tried here with the present rights.
    if (m_needsElevation && IsVistaOrLater() && RunElevated())
        ExitProcess(0);
    if (CaptionIs(m_btnContextMenu, u"MAINDLG_ADD_CONTEXT_MENU")) {
        // A partial entry left from before must not block the new one.
        RemoveContextMenu();
        const bool added = AddContextMenu();
        SetItemText(IDC_CONTEXT_STATUS,
                    GetString(added ? u"MAINDLG_ADD_SUCCEEDED" : u"MAINDLG_ADD_FAILED"));
        // The caption changes only on success, so after a failure the next click tries the same
        // action again.
        if (added)
            m_btnContextMenu.SetText(GetString(u"MAINDLG_REMOVE_CONTEXT_MENU"));
    } else if (CaptionIs(m_btnContextMenu, u"MAINDLG_REMOVE_CONTEXT_MENU")) {
        const bool removed = RemoveContextMenu();
        SetItemText(IDC_CONTEXT_STATUS,
                    GetString(removed ? u"MAINDLG_REMOVE_SUCCEEDED" : u"MAINDLG_REMOVE_FAILED"));
        if (removed)
            m_btnContextMenu.SetText(GetString(u"MAINDLG_ADD_CONTEXT_MENU"));
    }
}

// Runs only while no run is active; the lock keeps the rule that the pending
// text is touched under it.
void CSumoraDlg::RenderAllResults() {
    const std::lock_guard<CCriticalSection> lock(m_resultLock);
    m_job.upperCase = m_chkUpperCase.IsChecked();
    m_resultView.ClearText();
    for (const FileHashResult& record : m_job.results)
        RenderResultText(record, m_job.upperCase, m_resultView);
}

// Searches the stored records, not the text on view, so the report can be repeated in either case.
// Like RenderAllResults it changes only the pending text, and the caller must follow with
// RefreshResultView to show it.
void CSumoraDlg::RenderVerifyReport() {
    const std::lock_guard<CCriticalSection> lock(m_resultLock);
    m_job.upperCase = m_chkUpperCase.IsChecked();
    m_resultView.ClearText();
    FindInResults(m_verifyQuery, m_job.results, m_job.upperCase, m_resultView);
}
