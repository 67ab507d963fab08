/*
 * Asks for a text to hash and keeps the answers for the caller. The members are filled only when
 * OK is pressed; until then they stay empty and false.
 */
#include "app/HashTextDlg.h"

#include "app/Captions.h"
#include "res/resource.h"
#include "strings/WindowsStrings.h"
#include "win/Controls.h"

using WindowsStrings::GetString;

CHashTextDlg::CHashTextDlg() : CInputDialog(IDD_HASH_TEXT_DIALOG) {}

BOOL CHashTextDlg::OnInitDialog() {
    static constexpr Caption CAPTIONS[] = {
        {IDC_HASH_TEXT_LF, u"HASH_TEXT_LINE_ENDS_LF"},
        {IDOK, u"BUTTON_OK"},
        {IDCANCEL, u"BUTTON_CANCEL"},
    };
    CWindowRef(m_hWnd).SetText(GetString(u"HASH_TEXT_TITLE"));
    SetDialogCaptions(m_hWnd, CAPTIONS);
    // The box refuses nothing a user can type or paste: no length limit.
    SendMessageW(Item(IDC_HASH_TEXT), EM_SETLIMITTEXT, 0, 0);
    return TRUE;
}

// Both answers are copied out before EndDialog, so the getters still work once the box's controls
// are gone.
void CHashTextDlg::OnOK() {
    m_text = CWindowRef(Item(IDC_HASH_TEXT)).GetText();
    CButtonRef lf;
    lf.Attach(Item(IDC_HASH_TEXT_LF));
    m_lineEndsAsLf = lf.IsChecked();
    EndDialog(IDOK);
}
