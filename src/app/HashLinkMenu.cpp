// The context menu of a digest link in the result view.
#include "about/OpenWithShell.h"
#include "app/Clipboard.h"
#include "app/MainDialog.h"
#include "app/SearchAddress.h"
#include "platform/win/WideText.h"
#include "res/resource.h"
#include "strings/WindowsStrings.h"

#include <iterator>

using WindowsStrings::GetString;

namespace {

struct HashMenuItem {
    UINT id;
    const char16_t* key;
};

// The menu resource's item texts are placeholders; these replace them.
constexpr HashMenuItem HASH_MENU_ITEMS[] = {
    {ID_HASHMENU_COPY, u"MAINDLG_HYPEREDIT_MENU_COPY"},
    {ID_HASHMENU_SEARCH_WEB, u"MAINDLG_HYPEREDIT_MENU_SERACHGOOGLE"},
    {ID_HASHMENU_SEARCH_VIRUSTOTAL, u"MAINDLG_HYPEREDIT_MENU_SERACHVIRUSTOTAL"},
};

void SetMenuItemText(HMENU menu, UINT id, const char16_t* text) {
    MENUITEMINFOW item{};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_STRING;
    item.dwTypeData = const_cast<wchar_t*>(Wide(text));
    SetMenuItemInfoW(menu, id, FALSE, &item);
}

} // namespace

LRESULT MainDialog::OnHashLinkMenu(WPARAM request) {
    if (request != HASHLINK_MENU_REQUEST) {
        return 0;
    }
    const HMENU menu = LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_HYPEREDIT_MENU));
    if (!menu) {
        return 0;
    }
    const HMENU popup = GetSubMenu(menu, 0);
    if (popup) {
        TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, m_resultView.m_clickPoint.x,
                       m_resultView.m_clickPoint.y, 0, m_hWnd, nullptr);
    }
    DestroyMenu(menu);
    return 0;
}

void MainDialog::OnInitHashMenu(HMENU popup) {
    for (const HashMenuItem& item : HASH_MENU_ITEMS) {
        SetMenuItemText(popup, item.id, GetString(item.key));
    }
}

void MainDialog::OnHashMenuCommand(int id) {
    switch (id) {
    case ID_HASHMENU_COPY:
        CopyTextToClipboard(m_resultView.m_clickedHash);
        break;
    case ID_HASHMENU_SEARCH_WEB:
        OpenWithShell(WebSearchAddress(m_resultView.m_clickedHash));
        break;
    case ID_HASHMENU_SEARCH_VIRUSTOTAL:
        OpenWithShell(VirusTotalSearchAddress(m_resultView.m_clickedHash));
        break;
    default:
        break;
    }
}
