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
    m_linkColor = RGB(0, 0, 0);
}

// Scrolls by the distance from where the view stands after publishing, which
// for a replaced text is the top and for an unchanged one the old place.
void CHyperEditHash::Show(TextSnapshot snapshot, ViewScroll scroll) {
    const LRESULT firstLine = FirstVisibleLine();
    Publish(std::move(snapshot));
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

// Publishing replaces the control's text. While a run adds to the end, only
// the new part is added: replacing a long text for every notice would make
// the window thread fall further behind with every file. A publication that
// would show what is already shown is skipped.
void CHyperEditHash::Publish(TextSnapshot snapshot) {
    if (m_hasShown && snapshot.text == m_shown.text && snapshot.links == m_shown.links) {
        return;
    }
    m_links = snapshot.links;
    if (ExtendsShownText(snapshot.text)) {
        AppendToControl(std::u16string_view(snapshot.text).substr(m_shown.text.size()));
    } else {
        SetWindowTextW(m_hWnd, Wide(snapshot.text));
    }
    m_hasShown = true;
    m_shown = std::move(snapshot);
}

bool CHyperEditHash::ExtendsShownText(const std::u16string& text) const {
    return m_hasShown && text.size() > m_shown.text.size() &&
           static_cast<size_t>(GetWindowTextLengthW(m_hWnd)) == m_shown.text.size() &&
           text.compare(0, m_shown.text.size(), m_shown.text) == 0;
}

// Adds text at the end of the control, keeping the user's selection.
void CHyperEditHash::AppendToControl(std::u16string_view tail) {
    DWORD selStart = 0;
    DWORD selEnd = 0;
    SendMessageW(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart),
                 reinterpret_cast<LPARAM>(&selEnd));
    const std::u16string added(tail);
    const auto end = static_cast<WPARAM>(m_shown.text.size());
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
    m_lastClick = {link, point};
    PostToParent(WM_HASHLINK_MENU, HASHLINK_MENU_REQUEST, 0);
}

// Shift+F10 and the menu key open the menu at the caret.
bool CHyperEditHash::OnContextMenu(POINT at, bool fromKeyboard) {
    if (fromKeyboard) {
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

POINT CHyperEditHash::CaretOnScreen() const {
    DWORD selStart = 0;
    SendMessageW(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart), 0);
    const LRESULT position = SendMessageW(m_hWnd, EM_POSFROMCHAR, selStart, 0);
    POINT at{0, 0};
    if (position != -1) {
        at = {static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    }
    ClientToScreen(m_hWnd, &at);
    return at;
}

void CHyperEditHash::PostToParent(UINT message, WPARAM request, LPARAM value) const {
    if (const HWND parent = GetParent(m_hWnd)) {
        PostMessageW(parent, message, request, value);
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
