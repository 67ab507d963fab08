#include "verify/FindDlg.h"

#include "res/resource.h"
#include "strings/WindowsStrings.h"
#include "win/Controls.h"

using WindowsStrings::GetString;

CFindDlg::CFindDlg() : CInputDialog(IDD_FIND_DIALOG) {}

BOOL CFindDlg::OnInitDialog() {
    CWindowRef(m_hWnd).SetText(GetString(u"FINDDLG_TITLE"));
    CWindowRef(Item(IDC_FIND_LABEL)).SetText(GetString(u"HASHVALUE_STRING"));
    CWindowRef(Item(IDOK)).SetText(GetString(u"BUTTON_OK"));
    CWindowRef(Item(IDCANCEL)).SetText(GetString(u"BUTTON_CANCEL"));
    // A value given to SetHash must be set before the dialog opens, since it is copied to the
    // control only here.
    CWindowRef(Item(IDC_FIND_HASH)).SetText(m_hash.c_str());
    return TRUE;
}

void CFindDlg::OnOK() {
    CWindowRef edit;
    edit.Attach(Item(IDC_FIND_HASH));
    m_hash = edit.GetText();
    EndDialog(IDOK);
}
