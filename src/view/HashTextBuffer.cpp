#include "view/HashTextBuffer.h"

void HashTextBuffer::AppendText(std::u16string_view text) {
    ChangedFrom(GetTextLength());
    m_text += text;
}

// The link covers exactly the characters just appended, counted in UTF-16
// code units as the edit control counts them.
void HashTextBuffer::AppendHash(std::u16string_view text) {
    const size_t start = GetTextLength();
    AppendText(text);
    const LinkRange range{static_cast<int32_t>(start),
                          static_cast<int32_t>(GetTextLength() - start)};
    const std::lock_guard<std::mutex> guard(m_rangeLock);
    m_hashRanges.push_back(range);
}

void HashTextBuffer::ClearText() {
    {
        const std::lock_guard<std::mutex> guard(m_rangeLock);
        m_hashRanges.clear();
    }
    ChangedFrom(0);
    m_text.clear();
    m_base = 0;
    m_settled = 0;
}

void HashTextBuffer::TruncateText(size_t length) {
    length = std::max(length, m_settled);
    if (length >= GetTextLength()) {
        return;
    }
    {
        const std::lock_guard<std::mutex> guard(m_rangeLock);
        std::erase_if(m_hashRanges, [length](const LinkRange& range) {
            return static_cast<size_t>(range.start) + static_cast<size_t>(range.length) > length;
        });
    }
    ChangedFrom(length);
    m_text.resize(length - m_base);
}

void HashTextBuffer::Settle() {
    m_settled = GetTextLength();
}

std::u16string HashTextBuffer::GetText() const {
    return m_text;
}

size_t HashTextBuffer::GetTextLength() const {
    return m_base + m_text.size();
}

void HashTextBuffer::GetHashRanges(std::vector<LinkRange>& ranges) const {
    const std::lock_guard<std::mutex> guard(m_rangeLock);
    ranges = m_hashRanges;
}

// Links never straddle the change's start: text is cut only where no link
// continues, and added only at the end.
std::optional<TextChange> HashTextBuffer::TakeChange() {
    if (m_changedFrom == std::u16string::npos) {
        return std::nullopt;
    }
    const size_t from = std::min(m_changedFrom, GetTextLength());
    m_changedFrom = std::u16string::npos;
    TextChange change{from, m_text.substr(from - m_base), {}};
    {
        const std::lock_guard<std::mutex> guard(m_rangeLock);
        const auto first = std::ranges::lower_bound(m_hashRanges, static_cast<int32_t>(from), {},
                                                    &LinkRange::start);
        change.links.assign(first, m_hashRanges.end());
    }
    LetGoOfSettledText();
    return change;
}

// The kept text is copied, not erased at its front, so that a long text's
// buffer does not stay allocated behind a short one.
void HashTextBuffer::LetGoOfSettledText() {
    if (m_settled <= m_base) {
        return;
    }
    m_text = m_text.substr(m_settled - m_base);
    m_base = m_settled;
    const std::lock_guard<std::mutex> guard(m_rangeLock);
    const auto kept =
        std::ranges::lower_bound(m_hashRanges, static_cast<int32_t>(m_base), {}, &LinkRange::start);
    m_hashRanges.erase(m_hashRanges.begin(), kept);
}
