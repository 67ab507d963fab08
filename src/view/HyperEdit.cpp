#include "view/HyperEdit.h"

#include "view/LinkWords.h"
#include "win/DcGuards.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>

namespace {

constexpr UINT_PTR SUBCLASS_ID = 1;

POINT PointFromLParam(LPARAM lParam) {
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageW(window, message, wParam, lParam);
}

} // namespace

CHyperEdit::~CHyperEdit() {
    Detach();
}

void CHyperEdit::Attach(HWND edit) {
    m_hWnd = edit;
    SetWindowSubclass(edit, &CHyperEdit::SubclassProc, SUBCLASS_ID,
                      reinterpret_cast<DWORD_PTR>(this));

    const auto font = reinterpret_cast<HFONT>(Send(edit, WM_GETFONT));
    LOGFONTW description{};
    GetObjectW(font ? font : GetStockObject(DEFAULT_GUI_FONT), sizeof description, &description);
    description.lfUnderline = TRUE;
    m_linkFont.reset(CreateFontIndirectW(&description));

    // Measured in the control's own font: the hit test's band is one text line.
    CClientDC dc(edit);
    CSelectObject selected(dc.Get(), font ? font : GetStockObject(DEFAULT_GUI_FONT));
    RECT bounds{};
    DrawTextW(dc.Get(), L"Test Line", -1, &bounds, DT_CALCRECT | DT_SINGLELINE);
    m_lineHeight = bounds.bottom - bounds.top;
}

void CHyperEdit::Detach() {
    if (!m_hWnd) {
        return;
    }
    RemoveWindowSubclass(m_hWnd, &CHyperEdit::SubclassProc, SUBCLASS_ID);
    m_hWnd = nullptr;
}

LRESULT CALLBACK CHyperEdit::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR, DWORD_PTR self) {
    auto* edit = reinterpret_cast<CHyperEdit*>(self);
    if (message == WM_NCDESTROY) {
        edit->Detach();
        return DefSubclassProc(window, message, wParam, lParam);
    }
    // An exception must not unwind through the system's frames.
    try {
        return edit->WindowProc(message, wParam, lParam);
    } catch (...) {
        return DefSubclassProc(window, message, wParam, lParam);
    }
}

LRESULT CHyperEdit::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefSubclassProc(m_hWnd, message, wParam, lParam);
}

LRESULT CHyperEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const MSG msg{m_hWnd, message, wParam, lParam, 0, {}};
    if (PreTranslateMessage(msg)) {
        return 0;
    }
    switch (message) {
    case WM_PAINT:
        Default(message, wParam, lParam);
        DrawLinks();
        return 1;
    case WM_LBUTTONDOWN:
        OnLButtonDown(PointFromLParam(lParam));
        return Default(message, wParam, lParam);
    case WM_LBUTTONUP: {
        const LRESULT result = Default(message, wParam, lParam);
        OnLButtonUp(PointFromLParam(lParam));
        return result;
    }
    case WM_MOUSEMOVE:
        OnMouseMove(PointFromLParam(lParam));
        return Default(message, wParam, lParam);
    case WM_SETCURSOR:
        return OnSetCursor();
    case WM_CONTEXTMENU:
        if (OnContextMenu(PointFromLParam(lParam), lParam == -1)) {
            return 0;
        }
        return Default(message, wParam, lParam);
    default:
        return Default(message, wParam, lParam);
    }
}

bool CHyperEdit::PreTranslateMessage(const MSG&) {
    return false;
}

bool CHyperEdit::OnContextMenu(POINT, bool) {
    return false;
}

void CHyperEdit::OnLButtonDown(POINT point) {
    m_downLink = LinkAtPoint(point);
}

void CHyperEdit::OnLButtonUp(POINT point) {
    DWORD selStart = 0;
    DWORD selEnd = 0;
    Send(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart), reinterpret_cast<LPARAM>(&selEnd));
    if (selStart != selEnd) {
        return;
    }
    const std::u16string link = LinkAtPoint(point);
    if (!link.empty() && link == m_downLink) {
        OnLinkClicked(link, point);
        m_overLink = 0;
    }
}

void CHyperEdit::OnMouseMove(POINT point) {
    m_overLink = LinkAtPoint(point).empty() ? 0 : 1;
}

BOOL CHyperEdit::OnSetCursor() {
    const DWORD position = GetMessagePos();
    POINT point{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    ScreenToClient(m_hWnd, &point);
    const RECT area = FormattingRect();
    const bool inside = point.x >= area.left && point.x <= area.right && point.y >= area.top &&
                        point.y <= area.bottom;
    const wchar_t* shape = !inside ? IDC_ARROW : (m_overLink ? IDC_HAND : IDC_IBEAM);
    SetCursor(LoadCursorW(nullptr, shape));
    return TRUE;
}

// A read-only edit control would otherwise show on the face colour, in the
// colours of a dialog's labels.
HBRUSH CHyperEdit::CtlColor(HDC dc) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return GetSysColorBrush(COLOR_WINDOW);
}

void CHyperEdit::FindLinks(int firstChar, int lastChar) {
    m_links = FindLinkWords(Text(), firstChar, lastChar);
}

void CHyperEdit::OnLinkClicked(const std::u16string& link, POINT) {
    ShellExecuteW(nullptr, L"open", reinterpret_cast<const wchar_t*>(link.c_str()), nullptr,
                  nullptr, SW_SHOW);
}

bool CHyperEdit::IsLink(const std::u16string& word) {
    return IsLinkWord(word);
}

RECT CHyperEdit::FormattingRect() const {
    RECT area{};
    Send(m_hWnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    return area;
}

std::u16string CHyperEdit::Text() const {
    std::u16string text(static_cast<size_t>(GetWindowTextLengthW(m_hWnd)) + 1, u'\0');
    const int copied = GetWindowTextW(m_hWnd, reinterpret_cast<wchar_t*>(text.data()),
                                      static_cast<int>(text.size()));
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return text;
}

// A line query may walk the control's lines from the first (Wine's does), so
// at tens of thousands of blocks a query costs as much as the text is long:
// lines are counted (they all have one height), not looked at one by one.
int CHyperEdit::LineAt(int y) const {
    const RECT area = FormattingRect();
    return static_cast<int>(Send(m_hWnd, EM_GETFIRSTVISIBLELINE)) +
           (y - area.top) / std::max(m_lineHeight, 1);
}

// [firstChar, lastChar] holds every character on a visible line. When the
// text ends inside the text area the range runs to the end of the text, so
// that links on the last line are drawn and hit as well.
void CHyperEdit::VisibleRange(int& firstChar, int& lastChar) const {
    const RECT area = FormattingRect();
    const auto firstLine = static_cast<int>(Send(m_hWnd, EM_GETFIRSTVISIBLELINE));
    const int lineBelow = LineAt(area.bottom) + 1;
    firstChar = static_cast<int>(Send(m_hWnd, EM_LINEINDEX, static_cast<WPARAM>(firstLine)));
    const auto lineCount = static_cast<int>(Send(m_hWnd, EM_GETLINECOUNT));
    lastChar = lineBelow >= lineCount - 1
                   ? GetWindowTextLengthW(m_hWnd)
                   : static_cast<int>(Send(m_hWnd, EM_LINEINDEX, static_cast<WPARAM>(lineBelow)));
}

POINT CHyperEdit::GetCharPos(int index) const {
    const int length = GetWindowTextLengthW(m_hWnd);
    if (length == 0) {
        return {0, 0};
    }
    const int measured = index < length ? index : length - 1;
    const LRESULT position = Send(m_hWnd, EM_POSFROMCHAR, static_cast<WPARAM>(measured));
    POINT point{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    if (index < length) {
        return point;
    }
    // Past the end: just after the last character.
    const std::u16string last = Characters({measured, 1});
    CClientDC dc(m_hWnd);
    CSelectObject selected(dc.Get(), reinterpret_cast<HGDIOBJ>(Send(m_hWnd, WM_GETFONT)));
    SIZE extent{};
    GetTextExtentPoint32W(dc.Get(), reinterpret_cast<const wchar_t*>(last.c_str()),
                          static_cast<int>(last.size()), &extent);
    point.x += extent.cx;
    return point;
}

// A link lies on one line, so only that line is read: reading the whole text
// would make every paint cost as much as the text is long.
std::u16string CHyperEdit::Characters(LinkRange range) const {
    const LRESULT line = Send(m_hWnd, EM_LINEFROMCHAR, static_cast<WPARAM>(range.start));
    const LRESULT lineStart = Send(m_hWnd, EM_LINEINDEX, static_cast<WPARAM>(line));
    if (lineStart < 0 || range.start < lineStart || range.length <= 0) {
        return {};
    }
    // The line is read up to the link's end; EM_GETLINE takes the buffer's
    // size from its first character.
    const auto offset = static_cast<size_t>(range.start - lineStart);
    const size_t wanted = std::min<size_t>(offset + static_cast<size_t>(range.length), 0xFFFF);
    std::u16string text(wanted, u'\0');
    text[0] = static_cast<char16_t>(wanted);
    const LRESULT copied =
        Send(m_hWnd, EM_GETLINE, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(std::clamp<LRESULT>(copied, 0, static_cast<LRESULT>(wanted))));
    if (offset >= text.size()) {
        return {};
    }
    return text.substr(offset);
}

// Links are kept in the order of their places and do not overlap: those
// touching [firstChar, lastChar] are found by halving, not by a walk over all.
std::span<const LinkRange> CHyperEdit::LinksWithin(int firstChar, int lastChar) const {
    const auto first = std::ranges::partition_point(
        m_links, [&](const LinkRange& link) { return link.start + link.length < firstChar; });
    const auto last = std::ranges::partition_point(
        first, m_links.end(), [&](const LinkRange& link) { return link.start <= lastChar; });
    return {first, last};
}

// Only the links of the line under the point are measured.
std::u16string CHyperEdit::LinkAtPoint(POINT point) const {
    const RECT area = FormattingRect();
    if (point.y < area.top) {
        return {};
    }
    const int line = LineAt(point.y);
    const auto lineStart = static_cast<int>(Send(m_hWnd, EM_LINEINDEX, static_cast<WPARAM>(line)));
    if (lineStart < 0) {
        return {};
    }
    const auto nextLine =
        static_cast<int>(Send(m_hWnd, EM_LINEINDEX, static_cast<WPARAM>(line + 1)));
    const int lineEnd = nextLine < 0 ? GetWindowTextLengthW(m_hWnd) : nextLine - 1;
    const std::span<const LinkRange> onLine = LinksWithin(lineStart, lineEnd);
    for (auto link = onLine.rbegin(); link != onLine.rend(); ++link) {
        const POINT p1 = GetCharPos(link->start);
        const POINT p2 = GetCharPos(link->start + link->length);
        if (p1.y < point.y && point.y < p1.y + m_lineHeight && p1.x <= point.x && point.x <= p2.x) {
            return Characters(*link);
        }
    }
    return {};
}

std::u16string CHyperEdit::LinkAtChar(int index) const {
    const std::span<const LinkRange> around = LinksWithin(index, index);
    return around.empty() ? std::u16string{} : Characters(around.front());
}

void CHyperEdit::DrawLinks() {
    const RECT area = FormattingRect();
    CClientDC dc(m_hWnd);
    CSavedDC saved(dc.Get());
    CSelectObject selected(dc.Get(), m_linkFont.get());
    SetBkMode(dc.Get(), TRANSPARENT);
    IntersectClipRect(dc.Get(), area.left, area.top, area.right, area.bottom);

    int firstChar = 0;
    int lastChar = 0;
    VisibleRange(firstChar, lastChar);
    FindLinks(firstChar, lastChar);

    DWORD selStart = 0;
    DWORD selEnd = 0;
    Send(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart), reinterpret_cast<LPARAM>(&selEnd));
    const HBRUSH background = GetSysColorBrush(COLOR_WINDOW);
    SetTextColor(dc.Get(), GetSysColor(m_linkColorIndex));
    for (const LinkRange& link : LinksWithin(firstChar, lastChar)) {
        DrawLinkCharacters(dc.Get(), link, Characters(link), selStart, selEnd, background);
    }
}

// The link's characters are drawn again over what the edit control painted,
// underlined, with a one-pixel margin before the first and after the last;
// selected characters keep their highlight. Runs of unselected characters are
// measured and drawn together: a position query per character is slow, and
// the pixels are the same since a link lies on one line.
void CHyperEdit::DrawLinkCharacters(HDC dc, const LinkRange& link, const std::u16string& text,
                                    DWORD selStart, DWORD selEnd, HBRUSH background) {
    const int start = link.start;
    const int end = link.start + std::min(link.length, static_cast<int>(text.size()));
    if (start < 0 || start >= end) {
        return;
    }
    const auto* characters = reinterpret_cast<const wchar_t*>(text.c_str());
    std::vector<int> extents(static_cast<size_t>(end - start));
    SIZE size{};
    GetTextExtentExPointW(dc, characters, end - start, 0, nullptr, extents.data(), &size);
    const POINT origin = GetCharPos(start);
    const auto leftOf = [&](int j) { return origin.x + (j == start ? 0 : extents[j - start - 1]); };
    const auto selected = [&](int j) {
        const auto index = static_cast<DWORD>(j);
        return selStart != selEnd && selStart <= index && index < selEnd;
    };
    for (int j = start; j < end;) {
        if (selected(j)) {
            ++j;
            continue;
        }
        int runEnd = j + 1;
        while (runEnd < end && !selected(runEnd)) {
            ++runEnd;
        }
        RECT fill{leftOf(j), origin.y, leftOf(runEnd), origin.y + size.cy};
        if (j == start) {
            fill.left -= 1;
        }
        if (runEnd == end && end - 1 != start) {
            fill.right += 1;
        }
        FillRect(dc, &fill, background);
        TextOutW(dc, leftOf(j), origin.y, characters + (j - start), runEnd - j);
        j = runEnd;
    }
}
