#pragma once
#include <windows.h>

#include <span>

// A control's or a menu item's id and the string key of its text.
struct Caption {
    int id;
    const char16_t* key;
};

// Gives each listed control of a dialog the text of its key.
void SetDialogCaptions(HWND dialog, std::span<const Caption> captions);
// Gives each listed item of a menu the text of its key.
void SetMenuCaptions(HMENU menu, std::span<const Caption> captions);
