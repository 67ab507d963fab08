#include "verify/FindDlg.h"

#include "res/resource.h"
#include "strings/WindowsStrings.h"
#include "win/Controls.h"

using WindowsStrings::GetString;

namespace {

void SetText(HWND window, const char16_t* text) {
    SetWindowTextW(window, reinterpret_cast<const wchar_t*>(text));
}

} // namespace

CFindDlg::CFindDlg() : CDialogBase(IDD_FIND_DIALOG) {}

CDialogBase::MessageResult CFindDlg::HandleMessage(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        return Handled(OnInitDialog());
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            OnOK();
            return Handled();
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(IDCANCEL);
            return Handled();
        }
        return NotHandled();
    default:
        return NotHandled();
    }
}

BOOL CFindDlg::OnInitDialog() {
    SetText(m_hWnd, GetString(u"FINDDLG_TITLE"));
    SetText(Item(IDC_FIND_LABEL), GetString(u"HASHVALUE_STRING"));
    SetText(Item(IDOK), GetString(u"BUTTON_OK"));
    SetText(Item(IDCANCEL), GetString(u"BUTTON_CANCEL"));
    SetText(Item(IDC_FIND_HASH), m_hash.c_str());
    return TRUE;
}

void CFindDlg::OnOK() {
    CWindowRef edit;
    edit.Attach(Item(IDC_FIND_HASH));
    m_hash = edit.GetText();
    EndDialog(IDOK);
}
