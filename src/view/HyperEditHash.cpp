#include "view/HyperEditHash.h"

namespace {

bool IsCtrlDown() {
    return (GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

// The edit message a Ctrl shortcut stands for, or 0.
UINT ShortcutMessage(WPARAM key) {
    switch (key) {
    case 'C':
        return WM_COPY;
    case 'X':
        return WM_CUT;
    case 'V':
        return WM_PASTE;
    case 'Z':
        return EM_UNDO;
    default:
        return 0;
    }
}

// The control characters that Ctrl+A, C, V, X and Z produce.
bool IsShortcutCharacter(WPARAM character) {
    return character == 0x01 || character == 0x03 || character == 0x16 || character == 0x18 ||
           character == 0x1A;
}

} // namespace

CHyperEditHash::CHyperEditHash() {
    ClearText();
    m_linkColor = RGB(0, 0, 0);
}

void CHyperEditHash::AppendText(const std::u16string& text) {
    m_pending.AppendText(text);
}

void CHyperEditHash::AppendText(const char16_t* text) {
    if (text)
        m_pending.AppendText(text);
}

void CHyperEditHash::AppendHash(const std::u16string& text) {
    m_pending.AppendHash(text);
}

void CHyperEditHash::ClearText() {
    m_pending.ClearText();
}

std::u16string CHyperEditHash::GetText() const {
    return m_pending.GetText();
}

void CHyperEditHash::GetHashRanges(std::vector<LinkRange>& ranges) const {
    m_pending.GetHashRanges(ranges);
}

void CHyperEditHash::SetHashRanges(const std::vector<LinkRange>& ranges) {
    m_pending.SetHashRanges(ranges);
}

// Notices can queue up faster than a long text is laid out; a publication
// that would show exactly what is already shown is skipped.
void CHyperEditHash::UpdateView() {
    std::vector<LinkRange> ranges;
    m_pending.GetHashRanges(ranges);
    std::u16string text = m_pending.GetText();
    if (m_shown && text == m_shownText && ranges == m_shownRanges)
        return;
    m_shown = true;
    m_links = ranges;
    m_shownRanges = std::move(ranges);
    m_shownText = std::move(text);
    SetWindowTextW(m_hWnd, reinterpret_cast<const wchar_t*>(m_shownText.c_str()));
}

void CHyperEditHash::FindLinks(int, int) {}

void CHyperEditHash::OnLinkClicked(const std::u16string& link, POINT point) {
    if (link.empty())
        return;
    ClientToScreen(m_hWnd, &point);
    m_clickedHash = link;
    m_clickPoint = point;
    if (const HWND parent = GetParent(m_hWnd))
        PostMessageW(parent, WM_HASHLINK_MENU, HASHLINK_MENU_REQUEST, 0);
}

bool CHyperEditHash::PreTranslateMessage(const MSG& msg) {
    if (!IsCtrlDown() || GetFocus() != m_hWnd)
        return false;
    if (msg.message == WM_CHAR)
        return IsShortcutCharacter(msg.wParam);
    if (msg.message != WM_KEYDOWN)
        return false;
    if (msg.wParam == 'A') {
        SendMessageW(m_hWnd, EM_SETSEL, 0, -1);
        SendMessageW(m_hWnd, EM_SCROLLCARET, 0, 0);
        return true;
    }
    if (const UINT message = ShortcutMessage(msg.wParam)) {
        SendMessageW(m_hWnd, message, 0, 0);
        return true;
    }
    return false;
}
