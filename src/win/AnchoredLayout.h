#pragma once
#include <windows.h>

#include <vector>

// Keeps a dialog's controls in their places relative to the edges of its
// client area as the dialog is resized: each control either keeps its
// distance to the left and top edges or follows the right or bottom one, or
// stretches between them. The dialog's size when the controls are added is
// its smallest.
class CAnchoredLayout {
  public:
    enum Anchor : unsigned {
        Fixed = 0,
        FollowRight = 1,  // moves with the right edge
        FollowBottom = 2, // moves with the bottom edge
        StretchRight = 4, // grows with the right edge
        StretchDown = 8,  // grows with the bottom edge
    };

    // Takes the dialog's present size as its smallest and the controls'
    // present places as their places at that size.
    void Capture(HWND dialog);
    void Add(HWND control, unsigned anchors);
    // Moves the controls for the dialog's present client size.
    void Apply() const;
    // The smallest window size, for WM_GETMINMAXINFO.
    POINT MinimumWindowSize() const { return m_minimumWindow; }
    bool IsCaptured() const { return m_dialog != nullptr; }

  private:
    struct Placed {
        HWND control;
        RECT at; // in client coordinates at the smallest size
        unsigned anchors;
    };
    HWND m_dialog = nullptr;
    SIZE m_minimumClient{};
    POINT m_minimumWindow{};
    std::vector<Placed> m_controls;
};
