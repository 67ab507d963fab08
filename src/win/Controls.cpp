/*
 * Reads a window's text into a buffer with room for the terminator, then trims it to the count
 * copied.
 */
#include "win/Controls.h"

std::u16string CWindowRef::GetText() const {
    std::u16string text(static_cast<size_t>(GetWindowTextLengthW(m_hWnd)) + 1, u'\0');
    const int copied = GetWindowTextW(m_hWnd, reinterpret_cast<wchar_t*>(text.data()),
                                      static_cast<int>(text.size()));
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return text;
}
