/*
 * Shows the popup menu of a digest link, gives its items their texts and carries out the chosen
 * one. ShowHashLinkMenu blocks in TrackPopupMenu; meanwhile the owner gets WM_INITMENUPOPUP, on
 * which it calls CaptionHashLinkMenu. The choice then reaches it as WM_COMMAND, whose id it passes
 * to CarryOutHashLinkCommand.
 */
#include "app/HashLinkMenu.h"

#include "about/OpenWithShell.h"
#include "app/Captions.h"
#include "app/Clipboard.h"
#include "app/SearchAddress.h"
#include "res/resource.h"
#include "strings/WindowsStrings.h"

namespace {

constexpr Caption HASH_MENU_ITEMS[] = {
    {ID_HASHMENU_COPY, u"MAINDLG_HYPEREDIT_MENU_COPY"},
    {ID_HASHMENU_SEARCH_WEB, u"MAINDLG_HYPEREDIT_MENU_SERACHGOOGLE"},
    {ID_HASHMENU_SEARCH_VIRUSTOTAL, u"MAINDLG_HYPEREDIT_MENU_SERACHVIRUSTOTAL"},
};

} // namespace

void ShowHashLinkMenu(HWND owner, POINT at) {
    const HMENU menu = LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_HYPEREDIT_MENU));
    if (!menu) {
        return;
    }
    // A menu resource loads as a menu bar, which cannot be tracked as a popup, so its first
    // submenu is shown. Destroying the bar destroys that submenu too.
    if (const HMENU popup = GetSubMenu(menu, 0)) {
        TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, owner, nullptr);
    }
    DestroyMenu(menu);
}

void CaptionHashLinkMenu(HMENU popup) {
    SetMenuCaptions(popup, HASH_MENU_ITEMS);
}

bool CarryOutHashLinkCommand(int id, const std::u16string& digest) {
    switch (id) {
    case ID_HASHMENU_COPY:
        CopyTextToClipboard(digest);
        return true;
    case ID_HASHMENU_SEARCH_WEB:
        OpenWithShell(WebSearchAddress(digest, WindowsStrings::GetLanguageId()));
        return true;
    case ID_HASHMENU_SEARCH_VIRUSTOTAL:
        OpenWithShell(VirusTotalSearchAddress(digest));
        return true;
    default:
        return false;
    }
}
