#include "view/HashTextBuffer.h"

void HashTextBuffer::AppendText(const std::u16string& text) {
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

void HashTextBuffer::SetHashRanges(const std::vector<LinkRange>& ranges) {
    const std::lock_guard<std::mutex> guard(m_rangeLock);
    m_hashRanges = ranges;
}

TextSnapshot HashTextBuffer::TakeSnapshot() const {
    TextSnapshot snapshot{m_text, {}};
    GetHashRanges(snapshot.links);
    return snapshot;
}
