#include "view/HyperEditHash.h"

#include "platform/win/WideText.h"

#include <algorithm>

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

// Digests are drawn in the text colour, told apart by their underline.
CHyperEditHash::CHyperEditHash() {
    m_linkColorIndex = COLOR_WINDOWTEXT;
}

// Scrolls by the distance from where the view stands after publishing, which
// for a replaced text is the top and for an unchanged one the old place.
void CHyperEditHash::Show(std::optional<TextChange> change, ViewScroll scroll) {
    const LRESULT firstLine = FirstVisibleLine();
    if (change) {
        Publish(*change);
    }
    switch (scroll) {
    case ViewScroll::None:
        break;
    case ViewScroll::ToEnd:
        ScrollBy(SendMessageW(m_hWnd, EM_GETLINECOUNT, 0, 0));
        break;
    case ViewScroll::KeepFirstLine:
        ScrollBy(firstLine - FirstVisibleLine());
        break;
    }
}

LRESULT CHyperEditHash::FirstVisibleLine() const {
    return SendMessageW(m_hWnd, EM_GETFIRSTVISIBLELINE, 0, 0);
}

void CHyperEditHash::ScrollBy(LRESULT lines) {
    SendMessageW(m_hWnd, EM_LINESCROLL, 0, lines);
}

// Only what changed is set: replacing a long text for every notice would make
// the window thread fall further behind with every file. A change from the
// start replaces the whole text, as a re-render does.
void CHyperEditHash::Publish(const TextChange& change) {
    const auto kept =
        std::ranges::lower_bound(m_links, static_cast<int32_t>(change.from), {}, &LinkRange::start);
    m_links.erase(kept, m_links.end());
    m_links.insert(m_links.end(), change.links.begin(), change.links.end());
    if (change.from == 0) {
        SetWindowTextW(m_hWnd, Wide(change.text));
    } else {
        ReplaceTail(change.from, change.text);
    }
}

// Replaces the control's text from `from` to its end, keeping the user's
// selection where it still lies in the text.
void CHyperEditHash::ReplaceTail(size_t from, const std::u16string& text) {
    DWORD selStart = 0;
    DWORD selEnd = 0;
    SendMessageW(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart),
                 reinterpret_cast<LPARAM>(&selEnd));
    SendMessageW(m_hWnd, EM_SETSEL, static_cast<WPARAM>(from), -1);
    SendMessageW(m_hWnd, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(m_hWnd, EM_SETSEL, selStart, static_cast<LPARAM>(selEnd));
}

void CHyperEditHash::FindLinks(int, int) {}

void CHyperEditHash::OnLinkClicked(const std::u16string& link, POINT point) {
    if (link.empty()) {
        return;
    }
    ClientToScreen(m_hWnd, &point);
    m_lastClick = {link, point};
    PostToParent(WM_HASHLINK_MENU, HASHLINK_MENU_REQUEST, 0);
}

// Shift+F10 and the menu key open the menu at the caret: the digest's when
// the caret is in one, else the view's.
bool CHyperEditHash::OnContextMenu(POINT at, bool fromKeyboard) {
    if (fromKeyboard) {
        if (RequestDigestMenuAtCaret()) {
            return true;
        }
        at = CaretOnScreen();
    } else {
        POINT client = at;
        ScreenToClient(m_hWnd, &client);
        const std::u16string link = LinkAtPoint(client);
        if (!link.empty()) {
            m_lastClick = {link, at};
            PostToParent(WM_HASHLINK_MENU, HASHLINK_MENU_REQUEST, 0);
            return true;
        }
    }
    PostToParent(WM_RESULTVIEW_MENU, RESULTVIEW_MENU_REQUEST, MAKELPARAM(at.x, at.y));
    return true;
}

int CHyperEditHash::CaretIndex() const {
    DWORD selStart = 0;
    SendMessageW(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart), 0);
    return static_cast<int>(selStart);
}

// Below the caret's line, as the system places a menu opened from the
// keyboard, so that the menu does not hide the digest.
POINT CHyperEditHash::CaretOnScreen() const {
    POINT at = GetCharPos(CaretIndex());
    at.y += m_lineHeight;
    ClientToScreen(m_hWnd, &at);
    return at;
}

bool CHyperEditHash::RequestDigestMenuAtCaret() {
    const std::u16string digest = LinkAtChar(CaretIndex());
    if (digest.empty()) {
        return false;
    }
    m_lastClick = {digest, CaretOnScreen()};
    PostToParent(WM_HASHLINK_MENU, HASHLINK_MENU_REQUEST, 0);
    return true;
}

void CHyperEditHash::PostToParent(UINT message, WPARAM request, LPARAM value) const {
    if (const HWND parent = GetParent(m_hWnd)) {
        PostMessageW(parent, message, request, value);
    }
}

bool CHyperEditHash::PreTranslateMessage(const MSG& msg) {
    if (msg.message == WM_CHAR && msg.wParam == u'\r' && m_swallowReturn) {
        m_swallowReturn = false;
        return true;
    }
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN && !IsCtrlDown() &&
        GetFocus() == m_hWnd) {
        m_swallowReturn = RequestDigestMenuAtCaret();
        return m_swallowReturn;
    }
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
