#pragma once
#include <string>

// wchar_t is 16-bit on Windows, so the core's text passes through unchanged.
inline const wchar_t* WidePath(const std::u16string& path) {
    return reinterpret_cast<const wchar_t*>(path.c_str());
}
