/*
 * Pairs Windows handles with the call that frees them, so that unique_ptr can own them.
 */
#pragma once
#include <windows.h>

#include <memory>
#include <type_traits>

// Owned GDI and USER objects: released exactly once, never copied.
struct GdiObjectDeleter {
    // DeleteObject fails while the object is still selected into a drawing context, so deselect it
    // first.
    void operator()(HGDIOBJ object) const noexcept { DeleteObject(object); }
};
struct MenuDeleter {
    void operator()(HMENU menu) const noexcept { DestroyMenu(menu); }
};

using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectDeleter>;
using UniqueBrush = std::unique_ptr<std::remove_pointer_t<HBRUSH>, GdiObjectDeleter>;
using UniqueMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDeleter>;
