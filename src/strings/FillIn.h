#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// A table's text with its places filled: "%1" takes the first value, "%2"
// the second, up to "%9"; a place without a value and every other character
// stay as they are. Each language orders the places as its sentence needs.
std::u16string FillIn(std::u16string_view text, std::initializer_list<std::u16string_view> values);
