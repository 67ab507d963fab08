// The presenter's answers applied to the controls, the timers and the clipboard.
#include "app/Clipboard.h"
#include "app/MainDialog.h"
#include "res/resource.h"
#include "strings/WindowsStrings.h"

using WindowsStrings::GetString;

void MainDialog::Apply(const ScreenUpdate& update) {
    // The window reads as busy before its texts change, and as idle again only
    // once its run's text and figures are in place.
    const bool turnsBusy = update.controls && update.controls->running;
    if (turnsBusy) {
        ApplyControls(update);
    }
    if (update.runStarted) {
        m_progress.Restart();
    }
    if (update.publish) {
        PublishResultView(*update.publish);
    }
    if (update.progress) {
        m_progress.Show(*update.progress);
    }
    if (update.elapsed) {
        m_timeValue.SetText(*update.elapsed);
    }
    if (update.speed) {
        m_speed.SetText(*update.speed);
    }
    if (update.status) {
        m_contextStatus.SetText(*update.status);
        m_statusTip.SetText(*update.status);
    }
    if (!turnsBusy) {
        ApplyControls(update);
    }
    ApplyTimer(TIMER_ELAPSED, ELAPSED_PERIOD_MS, update.elapsedTimer);
    ApplyTimer(TIMER_DELAYED_START, DELAYED_START_MS, update.delayedStartTimer);
    if (update.clipboard) {
        CopyTextToClipboard(*update.clipboard);
    }
    if (update.closeNow) {
        PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
    }
}

void MainDialog::ApplyControls(const ScreenUpdate& update) {
    if (update.focusOpen) {
        SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(m_btnOpen.GetSafeHwnd()),
                     TRUE);
    }
    if (!update.controls) {
        return;
    }
    const Controls& controls = *update.controls;
    m_btnOpen.SetText(GetString(controls.running ? u"MAINDLG_STOP" : u"MAINDLG_OPEN"));
    for (const int id : {IDC_CLEAR, IDC_COPY, IDC_VERIFY}) {
        CWindowRef(Item(id)).Enable(controls.enabled.idle);
    }
    m_btnClear.SetText(GetString(controls.clearCaptionKey));
    m_chkUpperCase.SetCheck(controls.upperCase);
    m_chkUpperCase.Enable(controls.enabled.idle);
    m_btnContextMenu.SetText(GetString(controls.contextMenuCaptionKey));
    m_btnContextMenu.SetShield(controls.contextMenuShield);
    m_btnContextMenu.Enable(controls.enabled.idle);
    DragAcceptFiles(m_hWnd, controls.enabled.idle);
}

void MainDialog::ApplyTimer(UINT_PTR id, UINT periodMs, TimerChange change) {
    if (change == TimerChange::Start) {
        SetTimer(m_hWnd, id, periodMs, nullptr);
    } else if (change == TimerChange::Stop) {
        KillTimer(m_hWnd, id);
    }
}

// The interval between publications follows the cost of the paint alone,
// which grows with the text's length in Wine's control. Setting the text
// costs in proportion to what is added, which a longer interval makes more:
// counted in, it would lengthen the interval without end whenever files come
// faster than they can be shown.
void MainDialog::PublishResultView(ViewScroll scroll) {
    m_resultView.Show(m_presenter->TakeChange(), scroll);
    const ULONGLONG paintStart = GetTickCount64();
    UpdateWindow(m_resultView.GetSafeHwnd());
    m_presenter->Painted(GetTickCount64() - paintStart);
}
