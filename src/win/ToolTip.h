#pragma once
#include <windows.h>

#include <string>

// A tooltip that shows a control's whole text while the pointer rests on it,
// for a text that its room may shorten. The tooltip window belongs to the
// dialog and goes with it.
class CToolTip {
  public:
    // `tool` must report mouse messages (a static needs SS_NOTIFY).
    void Create(HWND dialog, HWND tool);
    void SetText(const std::u16string& text);
    HWND GetSafeHwnd() const { return m_tip; }

  private:
    HWND m_tip = nullptr;
    HWND m_tool = nullptr;
};
