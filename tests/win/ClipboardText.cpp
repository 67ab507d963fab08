/*
 * Copies the text out while the clipboard is still open, since the data handle stays the
 * clipboard's and is only unlocked here, not freed.
 */
#include "ClipboardText.h"

#include <windows.h>

std::optional<std::u16string> ClipboardText() {
    if (!OpenClipboard(nullptr)) {
        return std::nullopt;
    }
    std::optional<std::u16string> text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const char16_t*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}
