#pragma once
#include "report/ResultSink.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// Place of a link in a text, in UTF-16 code units.
struct LinkRange {
    int32_t start = 0;
    int32_t length = 0;
    bool operator==(const LinkRange&) const = default;
};

// A text with its links, as published in one piece.
struct TextSnapshot {
    std::u16string text;
    std::vector<LinkRange> links;
};

// The result view's pending text and the digests registered in it. Writers
// hold the dialog's result lock; the range vector has its own inner lock.
class HashTextBuffer : public ResultSink {
  public:
    void AppendText(const std::u16string& text) override;
    void AppendHash(const std::u16string& text) override;
    void ClearText();
    // Cuts the text back to its first `length` code units (if longer) and
    // drops the links that do not lie wholly within it.
    void TruncateText(size_t length);
    std::u16string GetText() const;
    size_t GetTextLength() const;
    void GetHashRanges(std::vector<LinkRange>& ranges) const;
    void SetHashRanges(const std::vector<LinkRange>& ranges);
    TextSnapshot TakeSnapshot() const;

  private:
    std::u16string m_text;
    mutable std::mutex m_rangeLock;
    std::vector<LinkRange> m_hashRanges;
};
