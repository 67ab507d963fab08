// Starting runs and showing their notices.
#include "app/MainDialog.h"
#include "app/ProgressBarFull.h"
#include "app/ProgressTexts.h"
#include "res/resource.h"
#include "strings/WindowsStrings.h"

#include <mutex>

using WindowsStrings::GetString;

void MainDialog::StartCalculation(std::optional<CheckPlan> check) {
    m_shown.OnRunStarted(std::move(check));
    ShowClearCaption();
    InitTaskbarProgress();
    SetProgress(0);
    if (!m_runs->StartRun(m_chkUpperCase.IsChecked(), GetTickCount64())) {
        return;
    }
    SetTimer(m_hWnd, TIMER_ELAPSED, ELAPSED_PERIOD_MS, nullptr);
    m_timeValue.SetText(FormatElapsedText(0, GetString(u"SECOND_STRING")));
    m_speed.SetText(u"");
}

LRESULT MainDialog::OnUIBridge(WPARAM subCode, LPARAM value) {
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
        m_runs->NoteTextChanged();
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
// and more the longer the text is: the text is published once the window has
// caught up with the notices, at most every RunController::PUBLISH_INTERVAL_MS.
void MainDialog::PublishWhenCaughtUp() {
    MSG waiting;
    const bool noticesWaiting = PeekMessageW(&waiting, m_hWnd, WM_UIBRIDGE, WM_UIBRIDGE,
                                             PM_NOREMOVE | PM_NOYIELD | PM_QS_POSTMESSAGE);
    if (m_runs->ShouldPublish(GetTickCount64(), noticesWaiting)) {
        PublishResultView(ViewScroll::ToEnd);
    }
}

void MainDialog::PublishUnpublishedText() {
    if (m_runs->TakeUnpublishedText(GetTickCount64())) {
        PublishResultView(ViewScroll::ToEnd);
    }
}

void MainDialog::OnCalcFinished() {
    const bool closeNow = m_runs->OnRunEnded();
    PublishUnpublishedText();
    ShowCheckEnd(false);
    ShowAverageSpeed(m_runs->TotalSize());
    SetCalculatingUI(false);
    SetProgress(PROGRESS_BAR_FULL);
    ShowClipboardVerdict();
    if (closeNow) {
        PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
    }
}

void MainDialog::OnCalcStopped() {
    const bool closeNow = m_runs->OnRunEnded();
    KillTimer(m_hWnd, TIMER_ELAPSED);
    m_timeValue.SetText(u"");
    SetCalculatingUI(false);
    m_runs->DropUnpublishedText();
    ShowCheckEnd(true);
    SetProgress(0);
    ShowClipboardVerdict();
    if (closeNow) {
        PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
    }
}

void MainDialog::SetCalculatingUI(bool busy) {
    if (busy) {
        DragAcceptFiles(m_hWnd, FALSE);
    }
    m_btnOpen.Enable(true);
    m_btnOpen.SetText(GetString(busy ? u"MAINDLG_STOP" : u"MAINDLG_OPEN"));
    for (const int id : {IDC_CLEAR, IDC_COPY, IDC_VERIFY}) {
        CWindowRef(Item(id)).Enable(!busy);
    }
    if (!busy) {
        m_btnContextMenu.SetShield(m_contextMenu.ShowsShield());
    }
    m_btnContextMenu.Enable(!busy);
    m_chkUpperCase.Enable(!busy);
    SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(m_btnOpen.GetSafeHwnd()), TRUE);
    if (!busy) {
        DragAcceptFiles(m_hWnd, TRUE);
    }
}

void MainDialog::ShowClearCaption() {
    m_btnClear.SetText(GetString(m_shown.ClearCaptionKey()));
}

// Only the copy of the pending text is made under the result lock: the worker
// is not kept waiting while the control lays the text out.
void MainDialog::PublishResultView(ViewScroll scroll) {
    TextSnapshot snapshot;
    {
        const std::lock_guard<CCriticalSection> lock(m_resultLock);
        snapshot = m_shown.Pending().TakeSnapshot();
    }
    m_resultView.Show(std::move(snapshot), scroll);
}
