#pragma once
#include <windows.h>

// A modal dialog on a dialog template: one C++ object per dialog window,
// attached at WM_INITDIALOG and detached at WM_NCDESTROY.
class CDialogBase {
  public:
    explicit CDialogBase(UINT templateId) : m_templateId(templateId) {}
    virtual ~CDialogBase() = default;
    CDialogBase(const CDialogBase&) = delete;
    CDialogBase& operator=(const CDialogBase&) = delete;

    // Runs the dialog's modal loop; returns the code given to EndDialog, or -1
    // when the window could not be created.
    INT_PTR DoModal(HWND parent = nullptr);
    HWND GetSafeHwnd() const { return m_hWnd; }

  protected:
    // A handler's answer; an unhandled message goes to the dialog manager.
    struct MessageResult {
        bool handled;
        LRESULT value;
    };
    static MessageResult Handled(LRESULT value = 0) { return {true, value}; }
    static MessageResult NotHandled() { return {false, 0}; }

    // The dialog's one dispatch point: a switch that calls named handlers.
    virtual MessageResult HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

    HWND Item(int id) const { return GetDlgItem(m_hWnd, id); }
    void EndDialog(INT_PTR result) { ::EndDialog(m_hWnd, result); }

    HWND m_hWnd = nullptr;

  private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Answer(UINT message, const MessageResult& result);

    UINT m_templateId;
};
