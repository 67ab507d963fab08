#pragma once
#include <windows.h>

// A window's drawing context for the length of a scope.
class CClientDC {
  public:
    explicit CClientDC(HWND window) : m_window(window), m_dc(GetDC(window)) {}
    ~CClientDC() {
        if (m_dc) {
            ReleaseDC(m_window, m_dc);
        }
    }
    CClientDC(const CClientDC&) = delete;
    CClientDC& operator=(const CClientDC&) = delete;

    HDC Get() const { return m_dc; }

  private:
    HWND m_window;
    HDC m_dc;
};

// Selects an object into a drawing context and puts the previous one back.
class CSelectObject {
  public:
    CSelectObject(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(SelectObject(dc, object)) {}
    ~CSelectObject() {
        if (m_previous) {
            SelectObject(m_dc, m_previous);
        }
    }
    CSelectObject(const CSelectObject&) = delete;
    CSelectObject& operator=(const CSelectObject&) = delete;

  private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

// Saves a drawing context's state (clip region, modes, colours) and restores it.
class CSavedDC {
  public:
    explicit CSavedDC(HDC dc) : m_dc(dc), m_saved(SaveDC(dc)) {}
    ~CSavedDC() {
        if (m_saved) {
            RestoreDC(m_dc, m_saved);
        }
    }
    CSavedDC(const CSavedDC&) = delete;
    CSavedDC& operator=(const CSavedDC&) = delete;

  private:
    HDC m_dc;
    int m_saved;
};
