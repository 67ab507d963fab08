#include "view/HashTextBuffer.h"

void HashTextBuffer::AppendText(const std::u16string& text) {
    ChangedFrom(m_text.size());
    m_text += text;
}

// The link covers exactly the characters just appended, counted in UTF-16
// code units as the edit control counts them.
void HashTextBuffer::AppendHash(const std::u16string& text) {
    const size_t start = m_text.size();
    AppendText(text);
    const LinkRange range{static_cast<int32_t>(start), static_cast<int32_t>(m_text.size() - start)};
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
}

void HashTextBuffer::TruncateText(size_t length) {
    if (length >= m_text.size()) {
        return;
    }
    {
        const std::lock_guard<std::mutex> guard(m_rangeLock);
        std::erase_if(m_hashRanges, [length](const LinkRange& range) {
            return static_cast<size_t>(range.start) + static_cast<size_t>(range.length) > length;
        });
    }
    ChangedFrom(length);
    m_text.resize(length);
}

std::u16string HashTextBuffer::GetText() const {
    return m_text;
}

size_t HashTextBuffer::GetTextLength() const {
    return m_text.size();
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
    const size_t from = std::min(m_changedFrom, m_text.size());
    m_changedFrom = std::u16string::npos;
    TextChange change{from, m_text.substr(from), {}};
    const std::lock_guard<std::mutex> guard(m_rangeLock);
    const auto first =
        std::ranges::lower_bound(m_hashRanges, static_cast<int32_t>(from), {}, &LinkRange::start);
    change.links.assign(first, m_hashRanges.end());
    return change;
}
