#pragma once
#include <windows.h>

#include <string>

// The context menu of a digest link in the result view (menu 135). Its
// commands reach the owner as WM_COMMAND.

// Shows the menu at a point in screen coordinates.
void ShowHashLinkMenu(HWND owner, POINT at);
// Gives a popup's items their texts before it shows; the resource's own
// texts are placeholders.
void CaptionHashLinkMenu(HMENU popup);
// Carries out the menu's command `id` on a digest; false when `id` is none
// of the menu's.
bool CarryOutHashLinkCommand(int id, const std::u16string& digest);
