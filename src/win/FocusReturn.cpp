#include "win/FocusReturn.h"

namespace {

bool IsPushButton(HWND window) {
    return (SendMessageW(window, WM_GETDLGCODE, 0, 0) &
            (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

} // namespace

CFocusReturn::CFocusReturn(HWND dialog) : m_dialog(dialog), m_control(GetFocus()) {
    if (!m_control || !IsChild(m_dialog, m_control)) {
        m_control = nullptr;
    }
}

CFocusReturn::~CFocusReturn() {
    if (!IsWindow(m_dialog)) {
        return;
    }
    for (HWND child = GetWindow(m_dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (child != m_control && IsPushButton(child)) {
            SendMessageW(child, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        }
    }
    HWND target = m_control;
    if (!target || !IsWindow(target) || !IsWindowEnabled(target)) {
        target = GetNextDlgTabItem(m_dialog, nullptr, FALSE);
    }
    if (target) {
        // The dialog manager's own move of the focus gives the frame back to
        // the focused push button or, on another control, to the default one.
        SendMessageW(m_dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(target), TRUE);
    }
}
