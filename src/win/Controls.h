/*
 * Wraps the window messages and calls a dialog needs for its controls. Attach must supply a window
 * before the other calls mean anything, and copies of a wrapper refer to the same window.
 */
#pragma once
#include <windows.h>

#include <commctrl.h>
#include <string>

// Thin, non-owning views of a dialog's controls: the dialog owns the windows.
class CWindowRef {
  public:
    explicit CWindowRef(HWND window = nullptr) : m_hWnd(window) {}
    void Attach(HWND window) { m_hWnd = window; }
    HWND GetSafeHwnd() const { return m_hWnd; }

    // The cast relies on wchar_t being a 16-bit unit on Windows, as char16_t is.
    void SetText(const char16_t* text) const {
        SetWindowTextW(m_hWnd, reinterpret_cast<const wchar_t*>(text));
    }
    void SetText(const std::u16string& text) const { SetText(text.c_str()); }
    std::u16string GetText() const;
    void Enable(bool enable) const { EnableWindow(m_hWnd, enable ? TRUE : FALSE); }
    bool IsEnabled() const { return IsWindowEnabled(m_hWnd) != FALSE; }

  protected:
    HWND m_hWnd = nullptr;
};

class CButtonRef : public CWindowRef {
  public:
    // A third-state button counts as unchecked here, since only BST_CHECKED matches.
    bool IsChecked() const { return SendMessageW(m_hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED; }
    void SetCheck(bool checked) const {
        SendMessageW(m_hWnd, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    void SetShield(bool shown) const {
        SendMessageW(m_hWnd, BCM_SETSHIELD, 0, shown ? TRUE : FALSE);
    }
};

class CProgressRef : public CWindowRef {
  public:
    // The 32-bit message avoids the 16-bit limits of PBM_SETRANGE.
    void SetRange(int low, int high) const { SendMessageW(m_hWnd, PBM_SETRANGE32, low, high); }
    void SetPos(int position) const { SendMessageW(m_hWnd, PBM_SETPOS, position, 0); }
};
