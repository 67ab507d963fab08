#include "about/AboutDlg.h"

#include "about/AboutText.h"
#include "about/OSFactsReader.h"
#include "about/OpenWithShell.h"
#include "res/resource.h"
#include "strings/WindowsStrings.h"
#include "win/Controls.h"

#include <commctrl.h>

using WindowsStrings::GetString;

// The template holds a link control, whose class must exist before it opens.
CAboutDlg::CAboutDlg() : CDialogBase(IDD_ABOUTBOX) {
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_LINK_CLASS};
    InitCommonControlsEx(&classes);
}

CDialogBase::MessageResult CAboutDlg::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        return Handled(OnInitDialog());
    case WM_COMMAND:
        // The high word, which holds the notification code, is dropped, so OnCommand goes by the
        // id alone; an id it does not know still counts as handled.
        OnCommand(LOWORD(wParam));
        return Handled();
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // Return opens the link too, for keyboard users.
        if (header->idFrom != IDC_ABOUT_LINK ||
            (header->code != NM_CLICK && header->code != NM_RETURN)) {
            return NotHandled();
        }
        OnNMClickProjectLink();
        return Handled(0);
    }
    default:
        return NotHandled();
    }
}

BOOL CAboutDlg::OnInitDialog() {
    CWindowRef(m_hWnd).SetText(GetString(u"ABOUTDLG_TITLE"));
    CWindowRef(Item(IDOK)).SetText(GetString(u"BUTTON_OK"));
    CWindowRef(Item(IDC_ABOUT_LINK)).SetText(GetString(u"ABOUTDLG_PROJECT_SITE"));
    m_strInfo = BuildAboutText([](const char16_t* key) { return std::u16string(GetString(key)); },
                               GetOSDescription());
    CWindowRef(Item(IDC_ABOUT_INFO)).SetText(m_strInfo.c_str());
    // The focus starts on OK, not on the link, so that Enter closes the box.
    SetFocus(Item(IDOK));
    return FALSE;
}

void CAboutDlg::OnCommand(int id) {
    if (id == IDOK) {
        EndDialog(0);
    } else if (id == IDCANCEL) {
        // Escape reaches a dialog as IDCANCEL too, with no button of that id needed.
        EndDialog(IDCANCEL);
    }
}

void CAboutDlg::OnNMClickProjectLink() {
    OpenWithShell(GetString(u"ABOUTDLG_PROJECT_URL"));
}
