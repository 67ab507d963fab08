#include "view/LinkWords.h"

namespace {

char16_t LowerAscii(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool EndsWord(char16_t c) {
    return c == u' ' || c == u'\r' || c == u'\n' || c == u'\t';
}

} // namespace

bool IsLinkWord(const std::u16string& word) {
    std::u16string prefix = word.substr(0, 7);
    for (char16_t& c : prefix)
        c = LowerAscii(c);
    return prefix == u"http://" || prefix == u"mailto:";
}

std::vector<LinkRange> FindLinkWords(const std::u16string& text, int firstChar, int lastChar) {
    std::vector<LinkRange> links;
    const auto length = static_cast<int>(text.size());
    const int begin = firstChar < 0 ? 0 : firstChar;
    std::u16string word;
    int wordStart = begin;
    for (int i = begin; i <= lastChar && i <= length; ++i) {
        if (i == length || EndsWord(text[static_cast<size_t>(i)])) {
            if (IsLinkWord(word))
                links.push_back({wordStart, i - wordStart});
            word.clear();
            wordStart = i + 1;
        } else {
            word += text[static_cast<size_t>(i)];
        }
    }
    return links;
}
