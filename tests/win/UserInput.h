#pragma once
#include <windows.h>

#include <initializer_list>

// Keys pressed and clicks made as a user makes them: through the system's
// input queue, to the window that has the keyboard focus or is under the
// pointer.

// Makes the dialog the foreground window, so that keys reach it; false when
// the system would not.
bool BringToFront(HWND dialog);
// Presses the keys together, in order (a modifier first), and lets them go in
// reverse order; waits until the dialog's thread has taken them (the main
// dialog: a box that the keys close would take no message after them).
void PressKeys(HWND dialog, std::initializer_list<WORD> keys);
// The window that has the keyboard focus on the dialog's thread, or null.
HWND FocusOf(HWND dialog);
// A click of the left button in the middle of a control; waits as PressKeys.
void ClickMiddleOf(HWND dialog, HWND control);
