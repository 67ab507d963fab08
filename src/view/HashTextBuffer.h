#pragma once
#include "report/ResultSink.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// Place of a link in a text, in UTF-16 code units.
struct LinkRange {
    int32_t start = 0;
    int32_t length = 0;
    bool operator==(const LinkRange&) const = default;
};

// What changed in a text since it was last taken: the text from `from` on
// takes the place of what stood there, with the links that lie in it.
struct TextChange {
    size_t from = 0;
    std::u16string text;
    std::vector<LinkRange> links;
};

// The result view's pending text and the digests registered in it. Writers
// hold the dialog's result lock; the range vector has its own inner lock.
// Links are kept in the order of their places. Positions count from the
// start of the whole text, but text that its writer has settled and a view
// has taken is let go: the view holds it, and the buffer holds only what may
// still change, so a long run costs no second copy of its text.
class HashTextBuffer : public ResultSink {
  public:
    void AppendText(std::u16string_view text) override;
    void AppendHash(std::u16string_view text) override;
    void ClearText();
    // Cuts the text back to its first `length` code units (if longer, and
    // never into settled text) and drops the links that do not lie wholly
    // within it.
    void TruncateText(size_t length);
    // The text so far will not be cut back: once taken, it is let go.
    void Settle();
    // The text and links not let go: all of them until a settled text is taken.
    std::u16string GetText() const;
    void GetHashRanges(std::vector<LinkRange>& ranges) const;
    // The length of the whole text.
    size_t GetTextLength() const;
    // What changed since the last take, which is then the whole text; nothing
    // when the text is as taken. A view that shows each change stays equal to
    // the text at the cost of what changed, not of the whole.
    std::optional<TextChange> TakeChange();

  private:
    void ChangedFrom(size_t position) { m_changedFrom = std::min(m_changedFrom, position); }
    void LetGoOfSettledText();

    // The text from m_base on; what stood before it was settled and taken.
    std::u16string m_text;
    size_t m_base = 0;
    // The text before this position will not be cut back.
    size_t m_settled = 0;
    // Where the text first differs from what was last taken; npos when it does not.
    size_t m_changedFrom = 0;
    mutable std::mutex m_rangeLock;
    std::vector<LinkRange> m_hashRanges;
};
