#pragma once
#include "view/HashTextBuffer.h"
#include "win/GdiHandles.h"

#include <windows.h>

#include <span>
#include <string>
#include <vector>

// A read-only edit control that draws some stretches of its text as links,
// shows the hand over them and reports clicks on them. It subclasses an
// existing edit control of a dialog.
class CHyperEdit {
  public:
    CHyperEdit() = default;
    virtual ~CHyperEdit();
    CHyperEdit(const CHyperEdit&) = delete;
    CHyperEdit& operator=(const CHyperEdit&) = delete;

    // Takes over the edit control; the link font and line height come from it.
    void Attach(HWND edit);
    HWND GetSafeHwnd() const { return m_hWnd; }

    // The parent's colour request for this control, reflected to it.
    HBRUSH CtlColor(HDC dc);

  protected:
    // Rebuilds m_links for the visible characters [firstChar, lastChar].
    virtual void FindLinks(int firstChar, int lastChar);
    // A click on a link; point in client coordinates.
    virtual void OnLinkClicked(const std::u16string& link, POINT point);
    // Sees a message before the control does; true consumes it.
    virtual bool PreTranslateMessage(const MSG& msg);
    // A context-menu request at a point in screen coordinates, or from the
    // keyboard; true when handled, else the control's own menu shows.
    virtual bool OnContextMenu(POINT at, bool fromKeyboard);

    POINT GetCharPos(int index) const;
    std::u16string LinkAtPoint(POINT point) const;
    // The text of the link that holds the character index (or ends just
    // before it, as a caret after a word is in it), or empty.
    std::u16string LinkAtChar(int index) const;
    void DrawLinks();
    static bool IsLink(const std::u16string& word);

    std::vector<LinkRange> m_links;
    int m_lineHeight = 0;
    UniqueFont m_linkFont;
    std::u16string m_downLink;
    int m_overLink = 0;
    // The system's colours, read at every paint, so that a high-contrast
    // scheme reaches the text: the background is the window colour, the text
    // the window text colour, links the system's link colour.
    int m_linkColorIndex = COLOR_HOTLIGHT;
    HWND m_hWnd = nullptr;

  private:
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR self);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

    void OnLButtonDown(POINT point);
    void OnLButtonUp(POINT point);
    void OnMouseMove(POINT point);
    BOOL OnSetCursor();
    void Detach();

    RECT FormattingRect() const;
    // The line at a height of the client area, counted from the first visible.
    int LineAt(int y) const;
    void VisibleRange(int& firstChar, int& lastChar) const;
    std::u16string Text() const;
    // The characters of a range that lies on one line.
    std::u16string Characters(LinkRange range) const;
    std::span<const LinkRange> LinksWithin(int firstChar, int lastChar) const;
    // `text`: the link's own characters.
    void DrawLinkCharacters(HDC dc, const LinkRange& link, const std::u16string& text,
                            DWORD selStart, DWORD selEnd, HBRUSH background);
};
