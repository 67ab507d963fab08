#pragma once
#include "win/ComLifetime.h"
#include "win/Controls.h"

#include <windows.h>

#include <shobjidl.h>

#include <cstdint>

// The window's progress bar and its taskbar button's progress, shown together.
class ProgressDisplay {
  public:
    void Attach(HWND window, HWND bar);
    // A run starts: the taskbar button is asked anew, as Explorer may have
    // restarted since the last run.
    void Restart();
    void Show(int32_t value);
    // The window goes: the taskbar's object is let go while COM still runs.
    void Detach() { m_taskbar.reset(); }

  private:
    HWND m_window = nullptr;
    CProgressRef m_bar;
    UniqueCom<ITaskbarList3> m_taskbar;
};
