#pragma once
#include <windows.h>

#include <functional>
#include <string>

// Drives the main dialog from the test thread as a user's clicks would, and
// finds the boxes and menus its thread opens.

// A visible window of the dialog's thread of the given class, other than the
// main dialog itself.
HWND FindThreadWindow(DWORD threadId, HWND except, const wchar_t* className);
HWND WaitForThreadWindow(DWORD threadId, HWND except, const wchar_t* className);

// The first visible child window of `parent` of the given class for which
// `match` holds, or null.
HWND FindChildWindow(HWND parent, const wchar_t* className, const std::function<bool(HWND)>& match);

// Every message sent or posted to the dialog before this call has been handled
// once it returns, or waits in the loop of a box it opened.
void Settle(HWND dialog);
// A click on a button of the dialog.
void Press(HWND dialog, int id);

// Puts Unicode text on the clipboard; false when it could not.
[[nodiscard]] bool PutOnClipboard(const std::u16string& text);
