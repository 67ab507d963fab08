#include "app/ProgressTexts.h"
#include "app/SumoraDlg.h"
#include "res/resource.h"
#include "strings/WindowsStrings.h"

using WindowsStrings::GetString;

namespace {

// The progress bar's and the taskbar's full value; the worker reports up to 100.
constexpr ULONGLONG PROGRESS_TOTAL = 99;

} // namespace

void CSumoraDlg::InitTaskbarProgress() {
    m_taskbarReady = 0;
    m_taskbar.reset();
    ITaskbarList3* taskbar = nullptr;
    CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_ALL, IID_ITaskbarList3,
                     reinterpret_cast<void**>(&taskbar));
    m_taskbar.reset(taskbar);
    if (m_taskbar && SUCCEEDED(m_taskbar->HrInit()))
        m_taskbarReady = 1;
}

void CSumoraDlg::SetProgress(int32_t value) {
    m_progress.SetPos(value);
    if (m_taskbarReady && m_taskbar)
        m_taskbar->SetProgressValue(m_hWnd, static_cast<uint32_t>(value), PROGRESS_TOTAL);
}

// The tick only refreshes the display; the time comes from the clock. Timer
// messages wait while the window is busy and late ones are not repeated, so
// counting ticks would fall far behind during a run of many files.
void CSumoraDlg::OnElapsedTick() {
    PublishPendingText();
    m_elapsed = SecondsSinceStart();
    SetItemText(IDC_TIME_VALUE, FormatElapsedText(m_elapsed, GetString(u"SECOND_STRING")).c_str());
}

void CSumoraDlg::ShowAverageSpeed(uint64_t bytes) {
    KillTimer(m_hWnd, m_elapsedTimer);
    m_elapsed = SecondsSinceStart();
    SetItemText(IDC_TIME_VALUE, FormatElapsedText(m_elapsed, GetString(u"SECOND_STRING")).c_str());
    SetItemText(IDC_SPEED, FormatAverageSpeed(bytes, m_elapsed).c_str());
}

float CSumoraDlg::SecondsSinceStart() const {
    return static_cast<float>(GetTickCount64() - m_runStart) / 1000.0f;
}
