#include "app/SplitArguments.h"

#include <algorithm>

namespace {

constexpr char16_t SPACE = u' ';
constexpr char16_t QUOTE = u'"';

} // namespace

// No escapes and no other separators: a token is quoted (to the next quote)
// or bare (to the next space), and one character after each token is always
// taken as its separator, whatever it is.
std::vector<std::u16string> SplitArguments(const std::u16string& text) {
    const size_t length = std::min(text.find(u'\0'), text.size());
    std::vector<std::u16string> tokens;
    size_t i = 0;
    while (i < length) {
        std::u16string token;
        if (text[i] == QUOTE) {
            ++i;
            while (i < length && text[i] != QUOTE) {
                token.push_back(text[i++]);
            }
            ++i;
        } else {
            while (i < length && text[i] != SPACE) {
                token.push_back(text[i++]);
            }
        }
        tokens.push_back(std::move(token));
        ++i;
    }
    return tokens;
}
