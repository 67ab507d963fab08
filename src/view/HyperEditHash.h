#pragma once
#include "report/ResultSink.h"
#include "view/HashTextBuffer.h"
#include "view/HyperEdit.h"

#include <string>
#include <string_view>
#include <vector>

// Asks the view's parent to open the hash context menu at m_clickPoint.
constexpr UINT WM_HASHLINK_MENU = WM_USER + 16;
constexpr WPARAM HASHLINK_MENU_REQUEST = 1041;

// The main dialog's result view: the pending result text with its digest
// ranges, built from any thread under the dialog's result lock and published
// into the control on the window thread. Exactly the registered digests are
// links, and a click on one requests the hash context menu.
class CHyperEditHash : public CHyperEdit, public ResultSink {
  public:
    CHyperEditHash();

    void AppendText(const std::u16string& text) override;
    void AppendText(const char16_t* text);
    void AppendHash(const std::u16string& text) override;
    void ClearText();
    void TruncateText(size_t length);
    std::u16string GetText() const;
    size_t GetTextLength() const;
    void GetHashRanges(std::vector<LinkRange>& ranges) const;
    void SetHashRanges(const std::vector<LinkRange>& ranges);
    // Window thread only: shows the pending text with its links.
    void UpdateView();

    // UpdateView in two steps, so that the slow one needs no lock: the
    // pending text and links are copied under the result lock and shown
    // after it has been released.
    struct ViewSnapshot {
        std::u16string text;
        std::vector<LinkRange> ranges;
    };
    ViewSnapshot TakeSnapshot() const;
    void Show(ViewSnapshot snapshot);

    std::u16string m_clickedHash;
    POINT m_clickPoint{0, 0};

  protected:
    bool PreTranslateMessage(const MSG& msg) override;
    void FindLinks(int firstChar, int lastChar) override;
    void OnLinkClicked(const std::u16string& link, POINT point) override;

  private:
    bool ExtendsShownText(const std::u16string& text) const;
    void AppendToControl(std::u16string_view tail);

    HashTextBuffer m_pending;
    // What the control shows, so that an unchanged text is not set again.
    std::u16string m_shownText;
    std::vector<LinkRange> m_shownRanges;
    bool m_shown = false;
};
