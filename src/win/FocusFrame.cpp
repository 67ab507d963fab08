#include "win/FocusFrame.h"

#include "win/DcGuards.h"

#include <commctrl.h>

namespace {

constexpr UINT_PTR SUBCLASS_ID = 2;

void DrawFrame(HWND control) {
    const auto uiState = SendMessageW(control, WM_QUERYUISTATE, 0, 0);
    if (GetFocus() != control || (uiState & UISF_HIDEFOCUS) != 0) {
        return;
    }
    RECT client{};
    GetClientRect(control, &client);
    CClientDC dc(control);
    DrawFocusRect(dc.Get(), &client);
}

LRESULT CALLBACK FrameProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                           DWORD_PTR) {
    switch (message) {
    case WM_NCDESTROY:
        RemoveWindowSubclass(control, &FrameProc, SUBCLASS_ID);
        break;
    case WM_PAINT: {
        const LRESULT result = DefSubclassProc(control, message, wParam, lParam);
        DrawFrame(control);
        return result;
    }
    // The control draws these changes at once, without a paint message.
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_UPDATEUISTATE:
    case BM_SETCHECK:
    case BM_SETSTATE: {
        const LRESULT result = DefSubclassProc(control, message, wParam, lParam);
        InvalidateRect(control, nullptr, TRUE);
        return result;
    }
    default:
        break;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

} // namespace

void DrawFocusFrameAround(HWND control) {
    SetWindowSubclass(control, &FrameProc, SUBCLASS_ID, 0);
}
