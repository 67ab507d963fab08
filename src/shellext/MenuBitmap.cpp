/*
 * Draws the module's icon into a new 32-bit bitmap through a temporary memory device context. Each
 * handle has an owner from the moment it is made, so every early return frees what exists by then.
 * Only the finished bitmap leaves the function.
 */
#include "shellext/MenuBitmap.h"

#include "resource.h"

namespace {

struct IconDestroyer {
    void operator()(HICON icon) const noexcept { DestroyIcon(icon); }
};
using UniqueIcon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDestroyer>;

struct MemoryDcDeleter {
    void operator()(HDC dc) const noexcept { DeleteDC(dc); }
};
using UniqueMemoryDc = std::unique_ptr<std::remove_pointer_t<HDC>, MemoryDcDeleter>;

} // namespace

UniqueBitmap CreateMenuBitmap(HMODULE module) {
    const int width = GetSystemMetrics(SM_CXSMICON);
    const int height = GetSystemMetrics(SM_CYSMICON);
    // Loaded without LR_SHARED, so the icon is ours to destroy.
    const UniqueIcon icon(static_cast<HICON>(
        LoadImageW(module, MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON, width, height, 0)));
    const UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    if (!icon || !dc) {
        return nullptr;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the rows run from the top down.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    UniqueBitmap bitmap(CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) {
        return nullptr;
    }
    const HGDIOBJ previous = SelectObject(dc.get(), bitmap.get());
    const bool drawn = DrawIconEx(dc.get(), 0, 0, icon.get(), width, height, 0, nullptr, DI_NORMAL);
    // The bitmap must leave the device context before it is used elsewhere or deleted; GDI does
    // not delete a selected one.
    SelectObject(dc.get(), previous);
    return drawn ? std::move(bitmap) : nullptr;
}
