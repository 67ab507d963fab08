/*
 * Copies a text from left to right, putting values into its numbered places.
 */
#include "strings/FillIn.h"

std::u16string FillIn(std::u16string_view text, std::initializer_list<std::u16string_view> values) {
    std::u16string filled;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool place =
            text[i] == u'%' && i + 1 < text.size() && text[i + 1] >= u'1' && text[i + 1] <= u'9';
        // values.size() stands for "nothing to fill": with two values "%2" gives index 1 and is
        // filled, while "%3" gives 2 and stays as text.
        const size_t index = place ? static_cast<size_t>(text[i + 1] - u'1') : values.size();
        if (index < values.size()) {
            filled += values.begin()[index];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}
