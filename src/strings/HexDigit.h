#pragma once

// Whether `c` is a hexadecimal digit, 0-9, a-f or A-F, for any character
// type and whatever the C locale: digests are read from lists, the clipboard
// and typed text alike.
template <class Char> constexpr bool IsHexDigit(Char c) {
    return (c >= Char('0') && c <= Char('9')) || (c >= Char('a') && c <= Char('f')) ||
           (c >= Char('A') && c <= Char('F'));
}
