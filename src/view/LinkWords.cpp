/*
 * Cuts a stretch of text into words and keeps the ranges of those that IsLinkWord accepts.
 */
#include "view/LinkWords.h"

#include "strings/AsciiCase.h"

namespace {

bool EndsWord(char16_t c) {
    return c == u' ' || c == u'\r' || c == u'\n' || c == u'\t';
}

} // namespace

bool IsLinkWord(const std::u16string& word) {
    // Both prefixes are seven characters long, so one lowered copy of the start serves for both; a
    // shorter word simply fails to match.
    const std::u16string prefix = AsciiLowerCopy(word.substr(0, 7));
    return prefix == u"http://" || prefix == u"mailto:";
}

std::vector<LinkRange> FindLinkWords(const std::u16string& text, int firstChar, int lastChar) {
    std::vector<LinkRange> links;
    const auto length = static_cast<int>(text.size());
    const int begin = firstChar < 0 ? 0 : firstChar;
    std::u16string word;
    int wordStart = begin;
    // Reaching i == length closes a word that ends with the text.
    for (int i = begin; i <= lastChar && i <= length; ++i) {
        if (i == length || EndsWord(text[static_cast<size_t>(i)])) {
            if (IsLinkWord(word)) {
                links.push_back({wordStart, i - wordStart});
            }
            word.clear();
            wordStart = i + 1;
        } else {
            word += text[static_cast<size_t>(i)];
        }
    }
    return links;
}
