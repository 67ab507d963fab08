// The minimised window shows the program's icon.
#include "app/MainDialog.h"

// Answers false when the window is not minimised, before BeginPaint, so the update region is still
// there for other painting.
bool MainDialog::OnPaintMinimized() {
    if (!IsIconic(m_hWnd)) {
        return false;
    }
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(m_hWnd, &paint);
    SendMessageW(m_hWnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    RECT client;
    GetClientRect(m_hWnd, &client);
    // Adding 1 rounds an odd gap up: width 37, icon 32 gives 3.
    const int left = (client.right - GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int top = (client.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2;
    DrawIcon(dc, left, top, m_hIcon);
    EndPaint(m_hWnd, &paint);
    return true;
}
