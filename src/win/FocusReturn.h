#pragma once
#include <windows.h>

// Brings the keyboard focus back to the control of a dialog that had it when
// a box was opened, once the box has closed. The system's own return of the
// focus leaves the default button's frame on every push button that has had
// the focus; here only the focused push button, or else the dialog's default
// one, keeps it.
class CFocusReturn {
  public:
    explicit CFocusReturn(HWND dialog);
    ~CFocusReturn();
    CFocusReturn(const CFocusReturn&) = delete;
    CFocusReturn& operator=(const CFocusReturn&) = delete;

  private:
    HWND m_dialog;
    HWND m_control;
};
