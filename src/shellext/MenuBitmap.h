#pragma once
#include "win/GdiHandles.h"

#include <windows.h>

using UniqueBitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, GdiObjectDeleter>;

// The program's icon at the small-icon size as a 32-bit bitmap with alpha,
// the form a menu item shows beside its text; empty when it cannot be made.
UniqueBitmap CreateMenuBitmap(HMODULE module);
