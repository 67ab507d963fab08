/*
 * Replaces the texts of dialog controls and menu items with the strings looked up for their keys,
 * one item at a time.
 */
#include "app/Captions.h"

#include "platform/win/WideText.h"
#include "strings/WindowsStrings.h"

using WindowsStrings::GetString;

void SetDialogCaptions(HWND dialog, std::span<const Caption> captions) {
    for (const Caption& caption : captions) {
        SetDlgItemTextW(dialog, caption.id, Wide(GetString(caption.key)));
    }
}

void SetMenuCaptions(HMENU menu, std::span<const Caption> captions) {
    for (const Caption& caption : captions) {
        MENUITEMINFOW item{};
        item.cbSize = sizeof(item);
        // Only the text is marked as given, so the item's state and id stay as they are.
        item.fMask = MIIM_STRING;
        // The field is not const because the same structure also receives text; setting an item
        // only reads it.
        item.dwTypeData = const_cast<wchar_t*>(Wide(GetString(caption.key)));
        SetMenuItemInfoW(menu, static_cast<UINT>(caption.id), FALSE, &item);
    }
}
