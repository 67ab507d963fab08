/*
 * Builds the popup menu afresh from a constant table at each call, so captions and grayed items
 * follow the state passed in and nothing is kept between calls. Each table row names the condition
 * that enables it, and IsEnabled turns that into yes or no. Table order is menu order.
 */
#include "app/ViewMenu.h"

#include "platform/win/WideText.h"
#include "res/resource.h"
#include "strings/WindowsStrings.h"
#include "win/GdiHandles.h"

using WindowsStrings::GetString;

namespace {

// Whether an item can be chosen.
enum class EnabledBy { Always, Selection, Intake, Save };

struct Item {
    UINT id;
    const char16_t* key;
    EnabledBy enabledBy;
};

// A null key is a separator.
constexpr Item ITEMS[] = {
    {ID_VIEWMENU_COPY, u"MAINDLG_VIEW_MENU_COPY", EnabledBy::Selection},
    {ID_VIEWMENU_SELECT_ALL, u"MAINDLG_VIEW_MENU_SELECT_ALL", EnabledBy::Always},
    {0, nullptr, EnabledBy::Always},
    {ID_VIEWMENU_CHECK, u"MAINDLG_VIEW_MENU_CHECK", EnabledBy::Intake},
    {ID_VIEWMENU_CHECK_WITH_KEY, u"MAINDLG_VIEW_MENU_CHECK_WITH_KEY", EnabledBy::Intake},
    {ID_VIEWMENU_CHECK_WITH_COPIED_KEY, u"MAINDLG_VIEW_MENU_CHECK_WITH_COPIED_KEY",
     EnabledBy::Intake},
    {ID_VIEWMENU_SAVE, u"MAINDLG_VIEW_MENU_SAVE", EnabledBy::Save},
    {ID_VIEWMENU_COPY_LINES, u"MAINDLG_VIEW_MENU_COPY_LINES", EnabledBy::Save},
    {0, nullptr, EnabledBy::Always},
    {ID_VIEWMENU_COMPARE, u"MAINDLG_VIEW_MENU_COMPARE", EnabledBy::Intake},
    {ID_VIEWMENU_HASH_TEXT, u"MAINDLG_VIEW_MENU_HASH_TEXT", EnabledBy::Intake},
};

// Each condition looks at one flag alone: with no selection, `intake` false and `save` true, Copy
// and the check, compare and hash items are gray, while Select All and the two save items can be
// chosen.
bool IsEnabled(EnabledBy by, const EnabledCommands& enabled, bool hasSelection) {
    switch (by) {
    case EnabledBy::Selection:
        return hasSelection;
    case EnabledBy::Intake:
        return enabled.intake;
    case EnabledBy::Save:
        return enabled.save;
    case EnabledBy::Always:
        break;
    }
    return true;
}

} // namespace

void ShowViewMenu(HWND owner, POINT at, const EnabledCommands& enabled, bool hasSelection) {
    const UniqueMenu menu(CreatePopupMenu());
    if (!menu) {
        return;
    }
    for (const Item& item : ITEMS) {
        // Tested first, because a separator has no caption to look up.
        if (!item.key) {
            AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
            continue;
        }
        const bool on = IsEnabled(item.enabledBy, enabled, hasSelection);
        AppendMenuW(menu.get(), MF_STRING | (on ? MF_ENABLED : MF_GRAYED), item.id,
                    Wide(GetString(item.key)));
    }
    // Returns only once the menu has closed, so `menu` stays alive while it is shown.
    // TPM_RIGHTBUTTON lets either mouse button choose an item.
    TrackPopupMenu(menu.get(), TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, owner, nullptr);
}
