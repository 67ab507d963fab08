/*
 * Moves Unicode text to and from the clipboard through global memory blocks. Once OpenClipboard
 * succeeds, each function must reach CloseClipboard, or other programs stay locked out.
 */
#include "app/Clipboard.h"

#include "app/CopyDataPayload.h"
#include "win/LockedGlobal.h"

#include <windows.h>

#include <cstring>

namespace {

// Movable memory holding the text and its terminator, or null.
HGLOBAL CopyToGlobal(const std::u16string& text) {
    // One unit more than the text for the terminator: "abc" takes 8 bytes.
    const size_t bytes = (text.size() + 1) * sizeof(char16_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    if (!memory) {
        return nullptr;
    }
    void* data = GlobalLock(memory);
    if (!data) {
        GlobalFree(memory);
        return nullptr;
    }
    std::memcpy(data, text.c_str(), bytes);
    GlobalUnlock(memory);
    return memory;
}

} // namespace

void CopyTextToClipboard(const std::u16string& text) {
    // The block is made before the clipboard is touched, so running out of memory leaves the old
    // contents in place.
    const HGLOBAL memory = CopyToGlobal(text);
    if (!memory) {
        return;
    }
    if (!OpenClipboard(nullptr)) {
        GlobalFree(memory);
        return;
    }
    EmptyClipboard();
    // The clipboard owns the memory only when it accepted it.
    if (!SetClipboardData(CF_UNICODETEXT, memory)) {
        GlobalFree(memory);
    }
    CloseClipboard();
}

std::optional<std::u16string> ClipboardUnicodeText() {
    if (!OpenClipboard(nullptr)) {
        return std::nullopt;
    }
    std::optional<std::u16string> text;
    const LockedGlobal data(GetClipboardData(CF_UNICODETEXT));
    if (data.Data()) {
        // The text is copied into a string of its own, because the clipboard's memory must not be
        // used after closing.
        text = CopyDataText(data.Data(), data.Size());
    }
    CloseClipboard();
    return text;
}
