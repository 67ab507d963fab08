/*
 * Ties a C++ dialog object to its window and routes the window's messages to HandleMessage.
 * DoModal passes the object through the creation parameter, DialogProc stores it in the window's
 * user data, and Answer turns each result into the form the dialog manager expects.
 */
#include "win/DialogBase.h"

INT_PTR CDialogBase::DoModal(HWND parent) {
    return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(m_templateId), parent,
                           &CDialogBase::DialogProc, reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK CDialogBase::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* dialog = reinterpret_cast<CDialogBase*>(lParam);
        // Set before dispatch, so the WM_INITDIALOG handler can already use Item.
        dialog->m_hWnd = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, lParam);
    }
    auto* dialog = reinterpret_cast<CDialogBase*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages such as WM_SETFONT arrive before WM_INITDIALOG, when no object is attached yet.
    if (!dialog) {
        return FALSE;
    }
    // Detaching here keeps later messages from reaching the object; HandleMessage doesn't see
    // WM_NCDESTROY.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        dialog->m_hWnd = nullptr;
        return FALSE;
    }
    // An exception must not unwind through the system's frames.
    try {
        return dialog->Answer(message, dialog->HandleMessage(message, wParam, lParam));
    } catch (...) {
        return FALSE;
    }
}

// The dialog manager reads most answers from DWLP_MSGRESULT, a few from the
// procedure's own return value.
INT_PTR CDialogBase::Answer(UINT message, const MessageResult& result) {
    if (!result.handled) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
        return static_cast<INT_PTR>(result.value);
    default:
        SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, result.value);
        return TRUE;
    }
}
