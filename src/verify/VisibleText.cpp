#include "verify/VisibleText.h"

std::u16string VisibleText(std::u16string_view text) {
    static constexpr char16_t HEX[] = u"0123456789ABCDEF";
    std::u16string shown;
    shown.reserve(text.size());
    for (char16_t c : text) {
        if (c == u'\t') {
            shown += u' ';
        } else if (c < 0x20 || c == 0x7F) {
            shown += u"\\x";
            shown += HEX[c >> 4];
            shown += HEX[c & 0xF];
        } else {
            shown += c;
        }
    }
    return shown;
}
