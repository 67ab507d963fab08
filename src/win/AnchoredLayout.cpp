#include "win/AnchoredLayout.h"

#include <algorithm>

void CAnchoredLayout::Capture(HWND dialog) {
    m_dialog = dialog;
    RECT client{};
    GetClientRect(dialog, &client);
    m_minimumClient = {client.right, client.bottom};
    RECT window{};
    GetWindowRect(dialog, &window);
    m_minimumWindow = {window.right - window.left, window.bottom - window.top};
}

void CAnchoredLayout::Add(HWND control, unsigned anchors) {
    RECT at{};
    GetWindowRect(control, &at);
    MapWindowPoints(nullptr, m_dialog, reinterpret_cast<POINT*>(&at), 2);
    m_controls.push_back({control, at, anchors});
}

void CAnchoredLayout::Apply() const {
    RECT client{};
    if (!m_dialog || !GetClientRect(m_dialog, &client) || client.right == 0) {
        return;
    }
    // Never smaller than the smallest size, even while maximised on a small screen.
    const int dx = std::max<int>(client.right - m_minimumClient.cx, 0);
    const int dy = std::max<int>(client.bottom - m_minimumClient.cy, 0);
    HDWP moves = BeginDeferWindowPos(static_cast<int>(m_controls.size()));
    for (const Placed& placed : m_controls) {
        RECT at = placed.at;
        if (placed.anchors & FollowRight) {
            OffsetRect(&at, dx, 0);
        }
        if (placed.anchors & FollowBottom) {
            OffsetRect(&at, 0, dy);
        }
        if (placed.anchors & StretchRight) {
            at.right += dx;
        }
        if (placed.anchors & StretchDown) {
            at.bottom += dy;
        }
        if (moves) {
            moves =
                DeferWindowPos(moves, placed.control, nullptr, at.left, at.top, at.right - at.left,
                               at.bottom - at.top, SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    if (moves) {
        EndDeferWindowPos(moves);
    }
    // Controls that moved leave their old places to be painted again.
    InvalidateRect(m_dialog, nullptr, TRUE);
}
