/*
 * Converts text between code pages and UTF-16 through the system, calling it twice: once without a
 * buffer for the size, then to fill a string of that size. A failed call, empty input or input
 * longer than an int can count gives empty text.
 */
#include "platform/TextConversion.h"

#include <windows.h>

#include <algorithm>
#include <climits>

// No flags and no substitute character: invalid input is replaced the
// system's way and unrepresentable characters become the code page's default.
std::u16string MultiByteToWide(const std::string& text, unsigned codePage) {
    // Without a NUL, find gives npos, the largest size_t, and the minimum is the whole text;
    // "ab\0c" gives 2.
    const size_t length = std::min(text.find('\0'), text.size());
    if (length == 0 || length > INT_MAX) {
        return {};
    }
    const int size = static_cast<int>(length);
    const int needed = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
    if (needed <= 0) {
        return {};
    }
    std::u16string wide(static_cast<size_t>(needed), u'\0');
    const int written = MultiByteToWideChar(codePage, 0, text.data(), size,
                                            reinterpret_cast<wchar_t*>(wide.data()), needed);
    if (written <= 0) {
        return {};
    }
    wide.resize(static_cast<size_t>(written));
    return wide.substr(0, wide.find(u'\0'));
}

std::string WideToMultiByte(const std::u16string& text, unsigned codePage) {
    if (text.empty() || text.size() > INT_MAX) {
        return {};
    }
    // An explicit size is passed, so the system converts an embedded NUL like other characters and
    // adds no terminator to the count.
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int size = static_cast<int>(text.size());
    const int needed = WideCharToMultiByte(codePage, 0, wide, size, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) {
        return {};
    }
    std::string narrow(static_cast<size_t>(needed), '\0');
    const int written =
        WideCharToMultiByte(codePage, 0, wide, size, narrow.data(), needed, nullptr, nullptr);
    if (written <= 0) {
        return {};
    }
    narrow.resize(static_cast<size_t>(written));
    return narrow;
}
