#pragma once
#include <string>

// Where a piece stands in a test's text, for the window tests' checks.
inline size_t Count(const std::u16string& text, const std::u16string& piece) {
    size_t count = 0;
    for (size_t at = text.find(piece); at != std::u16string::npos; at = text.find(piece, at + 1)) {
        ++count;
    }
    return count;
}

inline bool Contains(const std::u16string& text, const std::u16string& piece) {
    return text.find(piece) != std::u16string::npos;
}

inline bool EndsWith(const std::u16string& text, const std::u16string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}
