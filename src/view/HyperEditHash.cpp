#include "view/HyperEditHash.h"

#include "platform/win/WideText.h"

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
    if (text) {
        m_pending.AppendText(text);
    }
}

void CHyperEditHash::AppendHash(const std::u16string& text) {
    m_pending.AppendHash(text);
}

void CHyperEditHash::ClearText() {
    m_pending.ClearText();
}

void CHyperEditHash::TruncateText(size_t length) {
    m_pending.TruncateText(length);
}

std::u16string CHyperEditHash::GetText() const {
    return m_pending.GetText();
}

size_t CHyperEditHash::GetTextLength() const {
    return m_pending.GetTextLength();
}

void CHyperEditHash::GetHashRanges(std::vector<LinkRange>& ranges) const {
    m_pending.GetHashRanges(ranges);
}

void CHyperEditHash::SetHashRanges(const std::vector<LinkRange>& ranges) {
    m_pending.SetHashRanges(ranges);
}

CHyperEditHash::ViewSnapshot CHyperEditHash::TakeSnapshot() const {
    ViewSnapshot snapshot{m_pending.GetText(), {}};
    m_pending.GetHashRanges(snapshot.ranges);
    return snapshot;
}

void CHyperEditHash::UpdateView() {
    Show(TakeSnapshot());
}

// Publishing replaces the control's text. While a run adds to the end, only
// the new part is added: replacing a long text for every notice would make
// the window thread fall further behind with every file. A publication that
// would show what is already shown is skipped.
void CHyperEditHash::Show(ViewSnapshot snapshot) {
    if (m_shown && snapshot.text == m_shownText && snapshot.ranges == m_shownRanges) {
        return;
    }
    m_links = snapshot.ranges;
    if (ExtendsShownText(snapshot.text)) {
        AppendToControl(std::u16string_view(snapshot.text).substr(m_shownText.size()));
    } else {
        SetWindowTextW(m_hWnd, Wide(snapshot.text));
    }
    m_shown = true;
    m_shownRanges = std::move(snapshot.ranges);
    m_shownText = std::move(snapshot.text);
}

bool CHyperEditHash::ExtendsShownText(const std::u16string& text) const {
    return m_shown && text.size() > m_shownText.size() &&
           static_cast<size_t>(GetWindowTextLengthW(m_hWnd)) == m_shownText.size() &&
           text.compare(0, m_shownText.size(), m_shownText) == 0;
}

// Adds text at the end of the control, keeping the user's selection.
void CHyperEditHash::AppendToControl(std::u16string_view tail) {
    DWORD selStart = 0;
    DWORD selEnd = 0;
    SendMessageW(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart),
                 reinterpret_cast<LPARAM>(&selEnd));
    const std::u16string added(tail);
    const auto end = static_cast<WPARAM>(m_shownText.size());
    SendMessageW(m_hWnd, EM_SETSEL, end, static_cast<LPARAM>(end));
    SendMessageW(m_hWnd, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(added.c_str()));
    SendMessageW(m_hWnd, EM_SETSEL, selStart, static_cast<LPARAM>(selEnd));
}

void CHyperEditHash::FindLinks(int, int) {}

void CHyperEditHash::OnLinkClicked(const std::u16string& link, POINT point) {
    if (link.empty()) {
        return;
    }
    ClientToScreen(m_hWnd, &point);
    m_clickedHash = link;
    m_clickPoint = point;
    if (const HWND parent = GetParent(m_hWnd)) {
        PostMessageW(parent, WM_HASHLINK_MENU, HASHLINK_MENU_REQUEST, 0);
    }
}

bool CHyperEditHash::PreTranslateMessage(const MSG& msg) {
    if (!IsCtrlDown() || GetFocus() != m_hWnd) {
        return false;
    }
    if (msg.message == WM_CHAR) {
        return IsShortcutCharacter(msg.wParam);
    }
    if (msg.message != WM_KEYDOWN) {
        return false;
    }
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
