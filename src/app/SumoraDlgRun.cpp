#include "app/ProgressTexts.h"
#include "app/SumoraDlg.h"
#include "res/resource.h"
#include "strings/WindowsStrings.h"

#include <process.h>

#include <mutex>

using WindowsStrings::GetString;

unsigned __stdcall CSumoraDlg::WorkerEntry(void* job) {
    return HashThreadProc(static_cast<HashJob*>(job));
}

void CSumoraDlg::StartCalculation() {
    m_verifyMode = 0;
    m_btnClear.SetText(GetString(u"MAINDLG_CLEAR"));
    InitTaskbarProgress();
    SetProgress(0);
    m_job.upperCase = m_chkUpperCase.IsChecked();
    m_elapsed = 0;
    m_runStart = GetTickCount64();
    m_elapsedTimer = SetTimer(m_hWnd, TIMER_ELAPSED, ELAPSED_PERIOD_MS, nullptr);
    SetItemText(IDC_TIME_VALUE, FormatElapsedText(0, GetString(u"SECOND_STRING")).c_str());
    SetItemText(IDC_SPEED, u"");
    m_job.stopRequested = false;
    m_job.running = true;

    const uintptr_t thread =
        _beginthreadex(nullptr, 0, &CSumoraDlg::WorkerEntry, &m_job, 0, nullptr);
    if (thread == 0) {
        m_job.running = false;
        KillTimer(m_hWnd, TIMER_ELAPSED);
        SetItemText(IDC_TIME_VALUE, u"");
        return;
    }
    m_hWorker.reset(reinterpret_cast<HANDLE>(thread));
}

void CSumoraDlg::RequestStop() {
    if (m_job.running)
        m_job.stopRequested = true;
}

// Called once a run has ended: the worker has made its last bridge call and
// is at most returning, so the wait is short.
void CSumoraDlg::WaitForWorker() {
    if (!m_hWorker)
        return;
    WaitForSingleObject(m_hWorker.get(), INFINITE);
    m_hWorker.reset();
}

LRESULT CSumoraDlg::OnUIBridge(WPARAM subCode, LPARAM value) {
    switch (subCode) {
    case UIB_CALC_STARTED:
        SetCalculatingUI(true);
        break;
    case UIB_CALC_FINISHED:
        OnCalcFinished();
        break;
    case UIB_CALC_STOPPED:
        OnCalcStopped();
        break;
    case UIB_TEXT_CHANGED:
        m_textChanged = true;
        break;
    case UIB_TOTAL_PROGRESS:
        SetProgress(static_cast<int32_t>(value));
        break;
    default:
        break;
    }
    PublishWhenCaughtUp();
    return 0;
}

// Publishing costs the window thread far more than a notice costs the worker,
// and more the longer the text is. Text notices are therefore merged: the
// text is published once the window has caught up with the notices, at most
// every PUBLISH_INTERVAL_MS; the elapsed-time tick and the end of the run
// publish what is left. What the user sees is the same text, a little later.
void CSumoraDlg::PublishWhenCaughtUp() {
    MSG waiting;
    if (PeekMessageW(&waiting, m_hWnd, WM_UIBRIDGE, WM_UIBRIDGE,
                     PM_NOREMOVE | PM_NOYIELD | PM_QS_POSTMESSAGE))
        return;
    if (GetTickCount64() - m_lastPublished >= PUBLISH_INTERVAL_MS)
        PublishPendingText();
}

void CSumoraDlg::PublishPendingText() {
    if (!m_textChanged)
        return;
    m_textChanged = false;
    RefreshResultView(true);
    m_lastPublished = GetTickCount64();
}

void CSumoraDlg::OnCalcFinished() {
    WaitForWorker();
    PublishPendingText();
    ShowAverageSpeed(m_job.totalSize);
    SetCalculatingUI(false);
    SetProgress(99);
    if (m_closeAfterStop)
        PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
}

void CSumoraDlg::OnCalcStopped() {
    WaitForWorker();
    KillTimer(m_hWnd, TIMER_ELAPSED);
    m_elapsed = 0;
    SetItemText(IDC_TIME_VALUE, u"");
    SetCalculatingUI(false);
    m_textChanged = false;
    {
        const std::lock_guard<CCriticalSection> lock(m_resultLock);
        m_resultView.AppendText(u"\r\n");
        m_resultView.UpdateView();
        ScrollResultViewToEnd();
    }
    SetProgress(0);
    if (m_closeAfterStop)
        PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
}

void CSumoraDlg::SetCalculatingUI(bool busy) {
    if (busy)
        DragAcceptFiles(m_hWnd, FALSE);
    m_btnOpen.Enable(true);
    m_btnOpen.SetText(GetString(busy ? u"MAINDLG_STOP" : u"MAINDLG_OPEN"));
    m_btnClear.Enable(!busy);
    m_btnCopy.Enable(!busy);
    m_btnVerify.Enable(!busy);
    if (!busy)
        m_btnContextMenu.SetShield(m_needsElevation != 0);
    m_btnContextMenu.Enable(!busy);
    m_chkUpperCase.Enable(!busy);
    SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(m_btnOpen.GetSafeHwnd()), TRUE);
    if (!busy)
        DragAcceptFiles(m_hWnd, TRUE);
}

// The worker is not kept waiting while the control lays out the text: only
// the copy of the pending text is made under the result lock.
void CSumoraDlg::RefreshResultView(bool scrollToEnd) {
    CHyperEditHash::ViewSnapshot snapshot;
    {
        const std::lock_guard<CCriticalSection> lock(m_resultLock);
        snapshot = m_resultView.TakeSnapshot();
    }
    m_resultView.Show(std::move(snapshot));
    if (scrollToEnd)
        ScrollResultViewToEnd();
}

void CSumoraDlg::ScrollResultViewToEnd() {
    const HWND view = m_resultView.GetSafeHwnd();
    const LRESULT lines = SendMessageW(view, EM_GETLINECOUNT, 0, 0);
    SendMessageW(view, EM_LINESCROLL, 0, lines);
}
