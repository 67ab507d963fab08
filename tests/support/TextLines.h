#pragma once
#include <string>
#include <vector>

// The lines of a CR LF text; the part after the last CR LF is the last line.
inline std::vector<std::u16string> Lines(const std::u16string& text) {
    std::vector<std::u16string> lines;
    size_t start = 0;
    for (size_t end = text.find(u"\r\n"); end != std::u16string::npos;
         start = end + 2, end = text.find(u"\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}
