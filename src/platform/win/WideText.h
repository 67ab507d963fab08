#pragma once
#include <string>

// wchar_t is 16-bit on Windows, so the core's UTF-16 text passes to the
// system's wide functions unchanged.
inline const wchar_t* Wide(const char16_t* text) {
    return reinterpret_cast<const wchar_t*>(text);
}
inline const wchar_t* Wide(const std::u16string& text) {
    return Wide(text.c_str());
}
