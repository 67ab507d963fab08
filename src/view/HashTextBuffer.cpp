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

std::u16string HashTextBuffer::GetText() const {
    return m_text;
}

void HashTextBuffer::GetHashRanges(std::vector<LinkRange>& ranges) const {
    const std::lock_guard<std::mutex> guard(m_rangeLock);
    ranges = m_hashRanges;
}

void HashTextBuffer::SetHashRanges(const std::vector<LinkRange>& ranges) {
    const std::lock_guard<std::mutex> guard(m_rangeLock);
    m_hashRanges = ranges;
}
