#include "win/InputDialog.h"

CDialogBase::MessageResult CInputDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM) {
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
