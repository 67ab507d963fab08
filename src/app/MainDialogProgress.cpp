// The progress bar, the taskbar button, the elapsed time and the speed.
#include "app/MainDialog.h"
#include "app/ProgressBarFull.h"
#include "app/ProgressTexts.h"
#include "strings/WindowsStrings.h"

using WindowsStrings::GetString;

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

// The tick only refreshes the display; the time comes from the clock. Timer
// messages wait while the window is busy and late ones are not repeated, so
// counting ticks would fall far behind during a run of many files.
void MainDialog::OnElapsedTick() {
    const std::optional<float> seconds = m_runs->ElapsedAtTick(GetTickCount64());
    if (!seconds) {
        return;
    }
    if (m_runs->StopRequested()) {
        m_runs->RequestStop();
    }
    PublishUnpublishedText();
    m_timeValue.SetText(FormatElapsedText(*seconds, GetString(u"SECOND_STRING")));
}

void MainDialog::ShowAverageSpeed(uint64_t bytes) {
    KillTimer(m_hWnd, TIMER_ELAPSED);
    const float seconds = m_runs->ElapsedSeconds(GetTickCount64());
    m_timeValue.SetText(FormatElapsedText(seconds, GetString(u"SECOND_STRING")));
    m_speed.SetText(FormatAverageSpeed(bytes, seconds));
}
