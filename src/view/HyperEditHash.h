#pragma once
#include "view/HashTextBuffer.h"
#include "view/HyperEdit.h"
#include "view/ViewScroll.h"

#include <string>
#include <string_view>

// Asks the view's parent to open the hash context menu at the last click.
constexpr UINT WM_HASHLINK_MENU = WM_USER + 16;
constexpr WPARAM HASHLINK_MENU_REQUEST = 1041;

// A click on a digest: the digest as shown and the point, in screen coordinates.
struct LinkClick {
    std::u16string digest;
    POINT at{0, 0};
};

// The main dialog's result view: shows a published text in which exactly the
// registered digests are links. A click on one requests the hash context menu.
class CHyperEditHash : public CHyperEdit {
  public:
    CHyperEditHash();

    // Window thread only: shows the text with its links, then scrolls.
    void Show(TextSnapshot snapshot, ViewScroll scroll);
    // The digest last clicked; empty before the first click.
    const LinkClick& LastClick() const { return m_lastClick; }

  protected:
    bool PreTranslateMessage(const MSG& msg) override;
    void FindLinks(int firstChar, int lastChar) override;
    void OnLinkClicked(const std::u16string& link, POINT point) override;

  private:
    void Publish(TextSnapshot snapshot);
    bool ExtendsShownText(const std::u16string& text) const;
    void AppendToControl(std::u16string_view tail);
    LRESULT FirstVisibleLine() const;
    void ScrollBy(LRESULT lines);

    // What the control shows, so that an unchanged text is not set again.
    TextSnapshot m_shown;
    bool m_hasShown = false;
    LinkClick m_lastClick;
};
