// The presenter's answers applied to the controls, the timers, the taskbar
// button and the clipboard.
#include "app/Clipboard.h"
#include "app/MainDialog.h"
#include "app/ProgressBarFull.h"
#include "res/resource.h"
#include "strings/WindowsStrings.h"

using WindowsStrings::GetString;

void MainDialog::Apply(const ScreenUpdate& update) {
    if (update.runStarted) {
        InitTaskbarProgress();
    }
    if (update.controls) {
        ApplyControls(*update.controls);
    }
    if (update.focusOpen) {
        SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(m_btnOpen.GetSafeHwnd()),
                     TRUE);
    }
    if (update.publish) {
        PublishResultView(*update.publish);
    }
    if (update.progress) {
        SetProgress(*update.progress);
    }
    if (update.elapsed) {
        m_timeValue.SetText(*update.elapsed);
    }
    if (update.speed) {
        m_speed.SetText(*update.speed);
    }
    if (update.status) {
        m_contextStatus.SetText(*update.status);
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

void MainDialog::ApplyControls(const Controls& controls) {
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

void MainDialog::PublishResultView(ViewScroll scroll) {
    m_resultView.Show(m_presenter->TakeSnapshot(), scroll);
}

void MainDialog::InitTaskbarProgress() {
    m_taskbar.reset();
    ITaskbarList3* taskbar = nullptr;
    CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_ALL, IID_ITaskbarList3,
                     reinterpret_cast<void**>(&taskbar));
    m_taskbar.reset(taskbar);
    if (m_taskbar && FAILED(m_taskbar->HrInit())) {
        m_taskbar.reset();
    }
}

void MainDialog::SetProgress(int32_t value) {
    m_progress.SetPos(value);
    if (m_taskbar) {
        m_taskbar->SetProgressValue(m_hWnd, static_cast<uint32_t>(value), PROGRESS_BAR_FULL);
    }
}
