#pragma once
#include <windows.h>

// Gives a control without a text of its own (a check box whose label is a
// separate static) the focus rectangle that the control draws only around
// its text: drawn around the whole control while it has the keyboard focus
// and the window shows focus.
void DrawFocusFrameAround(HWND control);
