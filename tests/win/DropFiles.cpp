/*
 * Joins the paths into one NUL-separated list and copies it behind a DROPFILES header in movable
 * global memory, whose handle is itself the returned HDROP.
 */
#include "DropFiles.h"

#include <shlobj.h>

#include <cstring>

HDROP BuildDrop(const std::vector<std::u16string>& paths) {
    std::u16string list;
    for (const std::u16string& path : paths) {
        list += path + u'\0';
    }
    list += u'\0';
    const size_t bytes = sizeof(DROPFILES) + list.size() * sizeof(char16_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    // The offset of the list from the block's start. For paths a and b the list is a, NUL, b, NUL,
    // NUL: 5 characters, 10 bytes.
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::memcpy(drop + 1, list.data(), list.size() * sizeof(char16_t));
    GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}
