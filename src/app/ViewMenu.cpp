#include "app/ViewMenu.h"

#include "platform/win/WideText.h"
#include "res/resource.h"
#include "strings/WindowsStrings.h"
#include "win/GdiHandles.h"

using WindowsStrings::GetString;

namespace {

struct Item {
    UINT id;
    const char16_t* key;
    bool ViewMenuItems::*enabledBy; // null: always enabled
};

// A null key is a separator.
constexpr Item ITEMS[] = {
    {ID_VIEWMENU_COPY, u"MAINDLG_VIEW_MENU_COPY", &ViewMenuItems::copy},
    {ID_VIEWMENU_SELECT_ALL, u"MAINDLG_VIEW_MENU_SELECT_ALL", nullptr},
    {0, nullptr, nullptr},
    {ID_VIEWMENU_CHECK, u"MAINDLG_VIEW_MENU_CHECK", &ViewMenuItems::check},
    {ID_VIEWMENU_SAVE, u"MAINDLG_VIEW_MENU_SAVE", &ViewMenuItems::save},
    {ID_VIEWMENU_COPY_LINES, u"MAINDLG_VIEW_MENU_COPY_LINES", &ViewMenuItems::save},
};

} // namespace

void ShowViewMenu(HWND owner, POINT at, const ViewMenuItems& items) {
    const UniqueMenu menu(CreatePopupMenu());
    if (!menu) {
        return;
    }
    for (const Item& item : ITEMS) {
        if (!item.key) {
            AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
            continue;
        }
        const bool enabled = !item.enabledBy || items.*item.enabledBy;
        AppendMenuW(menu.get(), MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), item.id,
                    Wide(GetString(item.key)));
    }
    TrackPopupMenu(menu.get(), TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, owner, nullptr);
}
