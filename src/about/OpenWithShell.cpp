/*
 * Passes the text to ShellExecuteW under the "open" verb, without an owner window.
 */
#include "about/OpenWithShell.h"

#include <windows.h>

#include <shellapi.h>

void OpenWithShell(const std::u16string& text) {
    ShellExecuteW(nullptr, L"open", reinterpret_cast<const wchar_t*>(text.c_str()), nullptr,
                  nullptr, SW_SHOW);
}
