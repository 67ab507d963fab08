#pragma once
#include "view/HashTextBuffer.h"
#include "view/HyperEdit.h"
#include "view/ViewScroll.h"

#include <optional>
#include <string>

// Asks the view's parent to open the hash context menu at the last click.
constexpr UINT WM_HASHLINK_MENU = WM_USER + 16;
constexpr WPARAM HASHLINK_MENU_REQUEST = 1041;
// Asks the view's parent to open the view's own menu at the point in lParam
// (screen coordinates, as WM_CONTEXTMENU gives them).
constexpr UINT WM_RESULTVIEW_MENU = WM_USER + 17;
constexpr WPARAM RESULTVIEW_MENU_REQUEST = 1042;

// A click on a digest: the digest as shown and the point, in screen coordinates.
struct LinkClick {
    std::u16string digest;
    POINT at{0, 0};
};

// The main dialog's result view: shows a published text in which exactly the
// registered digests are links. A click on one requests the hash context
// menu, and so does a right click on one; the control's own context menu
// gives way to the view's menu, which the parent shows.
class CHyperEditHash : public CHyperEdit {
  public:
    CHyperEditHash();

    // Window thread only: shows what changed in the text, if anything, with
    // its links, then scrolls.
    void Show(std::optional<TextChange> change, ViewScroll scroll);
    // The digest last clicked; empty before the first click.
    const LinkClick& LastClick() const { return m_lastClick; }

  protected:
    bool PreTranslateMessage(const MSG& msg) override;
    void FindLinks(int firstChar, int lastChar) override;
    void OnLinkClicked(const std::u16string& link, POINT point) override;
    bool OnContextMenu(POINT at, bool fromKeyboard) override;

  private:
    void Publish(const TextChange& change);
    void ReplaceTail(size_t from, const std::u16string& text);
    LRESULT FirstVisibleLine() const;
    void ScrollBy(LRESULT lines);
    POINT CaretOnScreen() const;
    int CaretIndex() const;
    // Opens the digest's menu when the caret is in a digest; false elsewhere.
    bool RequestDigestMenuAtCaret();
    void PostToParent(UINT message, WPARAM request, LPARAM value) const;

    LinkClick m_lastClick;
    // An Enter that opened the digest's menu: its character does not move
    // the caret.
    bool m_swallowReturn = false;
};
