/*
 * Trims strings by a set of characters and prints byte counts in a readable unit.
 */
#include "engine/TextHelpers.h"

#include <cstdio>

namespace {

constexpr uint64_t UNIT_STEP = 1024;

// Text made up wholly of characters from `set`, or empty, gives an empty string; an empty `set`
// leaves the text as it is.
template <typename Text> Text TrimLeftOf(const Text& text, const Text& set) {
    const auto first = text.find_first_not_of(set);
    return first == Text::npos ? Text() : text.substr(first);
}

template <typename Text> Text TrimRightOf(const Text& text, const Text& set) {
    const auto last = text.find_last_not_of(set);
    return last == Text::npos ? Text() : text.substr(0, last + 1);
}

std::string PrintSize(const char* format, double value) {
    char buffer[64];
    const int written = std::snprintf(buffer, sizeof buffer, format, value);
    return written > 0 ? std::string(buffer) : std::string();
}

} // namespace

std::u16string TrimLeft(const std::u16string& text, const std::u16string& set) {
    return TrimLeftOf(text, set);
}

std::u16string TrimRight(const std::u16string& text, const std::u16string& set) {
    return TrimRightOf(text, set);
}

// Every step is a strict greater-than, so 1024 of a unit is still shown in
// that unit; GB is the largest unit.
std::string FormatFileSize(uint64_t size, bool showBytes) {
    // With `showBytes` false, sizes up to 1024 give an empty string, which callers must expect.
    if (size <= UNIT_STEP) {
        return showBytes ? PrintSize("%.2f B", static_cast<double>(size)) : std::string();
    }
    // Converted before dividing to keep the fraction: 1536 gives "1.50 KB", and 1048577 passes
    // 1024 KB and gives "1.00 MB".
    double value = static_cast<double>(size) / UNIT_STEP;
    if (value <= UNIT_STEP) {
        return PrintSize("%.2f KB", value);
    }
    value /= UNIT_STEP;
    if (value <= UNIT_STEP) {
        return PrintSize("%.2f MB", value);
    }
    return PrintSize("%.2f GB", value / UNIT_STEP);
}
