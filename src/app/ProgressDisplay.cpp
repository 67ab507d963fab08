/*
 * Shows one progress value on a bar and on the taskbar button, where the button is optional:
 * without its COM object the bar still moves.
 */
#include "app/ProgressDisplay.h"

#include "app/ProgressBarFull.h"

void ProgressDisplay::Attach(HWND window, HWND bar) {
    m_window = window;
    m_bar.Attach(bar);
    m_bar.SetRange(0, PROGRESS_BAR_FULL);
    Restart();
}

void ProgressDisplay::Restart() {
    m_taskbar.reset();
    ITaskbarList3* taskbar = nullptr;
    CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_ALL, IID_ITaskbarList3,
                     reinterpret_cast<void**>(&taskbar));
    // The HRESULT goes unread because a failed creation leaves the pointer null.
    m_taskbar.reset(taskbar);
    if (m_taskbar && FAILED(m_taskbar->HrInit())) {
        m_taskbar.reset();
    }
}

void ProgressDisplay::Show(int32_t value) {
    m_bar.SetPos(value);
    if (m_taskbar) {
        m_taskbar->SetProgressValue(m_window, static_cast<uint32_t>(value), PROGRESS_BAR_FULL);
    }
}
