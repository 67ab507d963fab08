#pragma once
#include "app/ViewMenuItems.h"

#include <windows.h>

// The result view's own menu: Copy, Select All, "Check checksum file...",
// "Save checksum file..." and "Copy checksum lines", shown at a point in
// screen coordinates. Its commands reach the owner as WM_COMMAND.
void ShowViewMenu(HWND owner, POINT at, const ViewMenuItems& items);
