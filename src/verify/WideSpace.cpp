#include "verify/WideSpace.h"

#include <algorithm>
#include <iterator>

namespace {

struct CodeRange {
    char16_t first;
    char16_t last;
};

// The ranges for which the Windows C runtime's iswspace holds; the windows
// test walks every code unit against the real one.
constexpr CodeRange WIDE_SPACE_RANGES[] = {
    {u'\u0009', u'\u000D'}, // tab, LF, VT, FF, CR
    {u'\u0020', u'\u0020'}, // blank
    {u'\u00A0', u'\u00A0'}, // no-break space
    {u'\u1680', u'\u1680'}, // Ogham space mark
    {u'\u2000', u'\u200A'}, // en quad to hair space
    {u'\u2028', u'\u2029'}, // line and paragraph separators
    {u'\u202F', u'\u202F'}, // narrow no-break space
    {u'\u205F', u'\u205F'}, // medium mathematical space
    {u'\u3000', u'\u3000'}, // ideographic space
};

} // namespace

bool IsWideSpace(char16_t c) {
    return std::ranges::any_of(WIDE_SPACE_RANGES, [c](const CodeRange& range) {
        return c >= range.first && c <= range.last;
    });
}

std::u16string TrimWideSpace(const std::u16string& text) {
    const auto first = std::ranges::find_if_not(text, IsWideSpace);
    const auto last =
        std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), IsWideSpace);
    return std::u16string(first, last.base());
}
