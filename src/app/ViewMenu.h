#pragma once
#include "app/EnabledCommands.h"

#include <windows.h>

// The result view's own menu: Copy, Select All, "Check checksum file...",
// "Save checksum file...", "Copy checksum lines", "Compare files..." and
// "Hash text...", shown at a point in screen coordinates. Its commands reach
// the owner as WM_COMMAND.
// Copy goes with a selection, Check with intake, Save and Copy checksum lines
// with a save, Compare and Hash text with intake.
void ShowViewMenu(HWND owner, POINT at, const EnabledCommands& enabled, bool hasSelection);
