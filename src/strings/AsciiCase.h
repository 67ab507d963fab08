#pragma once
#include <string>

// Case changes of the ASCII letters only, so a result never depends on the C
// locale or the interface language; every other character passes unchanged.
// Header-only and in the lowest text layer, so the string tables can use it.
template <class Char> constexpr Char AsciiUpper(Char c) {
    return c >= Char('a') && c <= Char('z') ? static_cast<Char>(c - 'a' + 'A') : c;
}

template <class Char> constexpr Char AsciiLower(Char c) {
    return c >= Char('A') && c <= Char('Z') ? static_cast<Char>(c - 'A' + 'a') : c;
}

template <class Char> std::basic_string<Char> AsciiUpperCopy(std::basic_string<Char> text) {
    for (Char& c : text) {
        c = AsciiUpper(c);
    }
    return text;
}

template <class Char> std::basic_string<Char> AsciiLowerCopy(std::basic_string<Char> text) {
    for (Char& c : text) {
        c = AsciiLower(c);
    }
    return text;
}
